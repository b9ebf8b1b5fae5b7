// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/PullCard.h"

#include "l10n/L10n.h"
#include "panel/Appearance.h"
#include "panel/SymbolView.h"
#include "panel/Text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

// Shows a tinted card with a hint and lays over it a widget made by the given factory, which
// receives the presses. That surface belongs to no layout, so the constructor gives it the card's
// size and resizeEvent keeps it there. Texts are chosen once, here: a change of language or of
// bellTakesDrag needs a new card.
PullCard::PullCard(const std::function<QWidget*(QWidget*)>& surfaceFactory, bool bellTakesDrag, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pullCard"));
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(13, 13, 13, 13);
    l->setSpacing(12);
    l->addWidget(new SymbolView(QStringLiteral("hand.draw"), 19, SymbolView::Tint::Accent), 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    // Longer translations wrap instead of running under the arrow.
    texts->addWidget(
        Text::note(L10n::text("Or pull down to create"), Appearance::font(12, QFont::Medium), Text::Tone::Primary));
    // Never a gesture that cannot work: without a drag from the bell, the
    // ways that do.
    QLabel* how = Text::note(bellTakesDrag ? L10n::text("Drag the tray bell to set a timer")
                                           : L10n::text("This desktop passes no drag from the tray bell. Pull down "
                                                        "here, use the form above, or run “tollvik-reminder add 25m "
                                                        "Tea” in a terminal."),
                             Appearance::font(10), Text::Tone::Secondary);
    how->setObjectName(QStringLiteral("pullHint"));
    texts->addWidget(how);
    // The stretch gives the texts all the width between the two symbols, which is what the
    // wrapping notes work with.
    l->addLayout(texts, 1);
    l->addWidget(new SymbolView(QStringLiteral("arrow.down"), 11, SymbolView::Tint::Secondary), 0, Qt::AlignVCenter);

    const QString tip = L10n::text("Press and drag down to choose a duration");
    setToolTip(tip);
    // Both an empty factory and one that returns null are accepted; m_surface then stays null.
    if (surfaceFactory) {
        m_surface = surfaceFactory(this);
        if (m_surface) {
            if (m_surface->toolTip().isEmpty())
                m_surface->setToolTip(tip);
            m_surface->setGeometry(rect());
            // Puts the surface above the labels and symbols, which would otherwise lie over it and
            // could take the press.
            m_surface->raise();
            m_surface->show();
        }
    }
}

void PullCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor fill = Appearance::accent();
    // A tenth of full opacity, so whatever lies behind the card shows through the accent colour.
    fill.setAlphaF(0.10f);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(rect()), 13, 13);
}

void PullCard::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The QPointer turns null if the surface is deleted elsewhere, so it is checked at each
    // resize.
    if (m_surface)
        m_surface->setGeometry(rect());
}
