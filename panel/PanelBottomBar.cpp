// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/PanelBottomBar.h"

#include "l10n/L10n.h"
#include "panel/Appearance.h"
#include "panel/Layouts.h"
#include "panel/ShapeButton.h"
#include "panel/SymbolView.h"
#include "panel/Text.h"

#include <QLabel>

// Builds the row of buttons at the panel's foot and passes their clicks on as the bar's own
// signals. The constructor leaves the settings label empty and sets no tool tips or accessible
// names. These come from retranslate, which therefore has to run before the bar is first shown and
// again whenever the page or the language changes. The bar does not remember the page; it is told
// each time.
PanelBottomBar::PanelBottomBar(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("bottomBar"));
    auto* l = Layouts::row(16, this);
    l->setContentsMargins(20, 15, 20, 15);

    m_settingsButton = new ShapeButton(this);
    m_settingsButton->setObjectName(QStringLiteral("settingsButton"));
    {
        // Only this symbol and label are kept as members, because retranslate changes both with
        // the page.
        auto* c = Layouts::row(5);
        m_settingsSymbol = new SymbolView(QStringLiteral("gearshape"), 12, SymbolView::Tint::Secondary);
        m_settingsLabel = Text::label(QString(), Appearance::font(12), Text::Tone::Secondary);
        c->addWidget(m_settingsSymbol, 0, Qt::AlignVCenter);
        c->addWidget(m_settingsLabel, 0, Qt::AlignVCenter);
        m_settingsButton->setContent(c);
    }
    // The same signal goes out whether the button reads "Settings" or "Back", so the receiver has
    // to decide by the page it is showing.
    connect(m_settingsButton, &QAbstractButton::clicked, this, &PanelBottomBar::settingsClicked);
    l->addWidget(m_settingsButton);

    m_guideButton = ShapeButton::withSymbol(QStringLiteral("keyboard"), 12, 18, SymbolView::Tint::Secondary, this);
    m_guideButton->setObjectName(QStringLiteral("guideButton"));
    connect(m_guideButton, &QAbstractButton::clicked, this, &PanelBottomBar::guideClicked);
    l->addWidget(m_guideButton);

    // The stretch takes all spare width and pushes the last two buttons to the far end; the fixed
    // 8 keeps a gap when no width is spare.
    l->addSpacing(8);
    l->addStretch(1);

    m_appearanceButton = new ShapeButton(this);
    m_appearanceButton->setObjectName(QStringLiteral("appearanceButton"));
    {
        auto* c = Layouts::row(4);
        c->addWidget(new SymbolView(QStringLiteral("circle.lefthalf.filled"), 12, SymbolView::Tint::Secondary), 0,
                     Qt::AlignVCenter);
        c->addWidget(new SymbolView(QStringLiteral("chevron.down"), 9, SymbolView::Tint::Secondary), 0,
                     Qt::AlignVCenter);
        c->setContentsMargins(2, 2, 2, 2);
        m_appearanceButton->setContent(c);
    }
    connect(m_appearanceButton, &QAbstractButton::clicked, this, [this] {
        // Worked out at the click, so it holds after the window has moved. For a button 24 high
        // the point is (0, 24), just below its last pixel row, 23.
        Q_EMIT appearanceClicked(m_appearanceButton->mapToGlobal(QPoint(0, m_appearanceButton->height())));
    });
    l->addWidget(m_appearanceButton);

    m_quitButton = ShapeButton::withSymbol(QStringLiteral("power"), 12, 18, SymbolView::Tint::Secondary, this);
    m_quitButton->setObjectName(QStringLiteral("quitButton"));
    connect(m_quitButton, &QAbstractButton::clicked, this, &PanelBottomBar::quitClicked);
    l->addWidget(m_quitButton);
}

QWidget* PanelBottomBar::firstControl() const
{
    return m_settingsButton;
}

void PanelBottomBar::retranslate(PanelPage shown)
{
    // The guide page counts as "not settings", so there the button still reads "Settings".
    const bool onSettings = shown == PanelPage::Settings;
    m_settingsSymbol->setName(onSettings ? QStringLiteral("arrow.left") : QStringLiteral("gearshape"));
    m_settingsLabel->setText(onSettings ? L10n::text("Back") : L10n::text("Settings"));
    // Copied from the label after its text is set; placed earlier, these would carry the previous
    // page's word.
    m_settingsButton->setText(m_settingsLabel->text());
    m_settingsButton->setAccessibleName(m_settingsLabel->text());
    m_settingsButton->setToolTip(onSettings ? L10n::text("Back to reminders") : L10n::text("Settings"));

    m_guideButton->setToolTip(L10n::text("Keyboard & gestures"));
    m_guideButton->setAccessibleName(L10n::text("Keyboard & gestures"));
    m_appearanceButton->setToolTip(L10n::text("Appearance"));
    m_appearanceButton->setAccessibleName(L10n::text("Appearance"));
    m_quitButton->setToolTip(L10n::text("Quit Tollvik Reminder"));
    m_quitButton->setAccessibleName(L10n::text("Quit Tollvik Reminder"));
}
