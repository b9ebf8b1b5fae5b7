// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/QuickTitle.h"

#include "l10n/L10n.h"
#include "panel/Appearance.h"
#include "panel/PlainTitleValidator.h"
#include "panel/SymbolView.h"
#include "panel/Text.h"
#include "reminders/TimeText.h"
#include "settings/Settings.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

// Shows the confirmation card for a new timer and hands its single answer to the finish callback.
// The constructor builds the widgets, fills them through retranslate and then takes the size that
// the texts need. Keys and buttons lead to saveTitle or closePrompt, and both end in report, which
// lets only the first answer through. The card keeps its own copy of the entry, from which
// retranslate writes the lines again when the interface language changes.
QuickTitle::QuickTitle(const Entry& entry, Finish finish, Settings& settings, QWidget* parent)
    : GlassWidget(parent)
    , m_entry(entry)
    , m_finish(std::move(finish))
{
    setObjectName(QStringLiteral("quickTitle"));
    // The prompt follows the desktop's scheme; the panel's appearance choice
    // is not applied to it.
    setPalette(Appearance::palette(Appearance::systemScheme(), QPalette()));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(20, 20, 20, 20);
    root->setSpacing(14);

    auto* heading = new QHBoxLayout;
    heading->setSpacing(10);
    heading->addWidget(new SymbolView(QStringLiteral("checkmark.circle.fill"), 25, SymbolView::Tint::Accent), 0,
                       Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    m_heading = Text::label(QString(), Appearance::font(16, QFont::DemiBold));
    m_in = Text::label(QString(), Appearance::font(11), Text::Tone::Secondary);
    m_in->setObjectName(QStringLiteral("inLine"));
    texts->addWidget(m_heading);
    texts->addWidget(m_in);
    heading->addLayout(texts, 1);
    root->addLayout(heading);

    m_at = Text::label(QString(), Appearance::font(13), Text::Tone::Secondary);
    m_at->setObjectName(QStringLiteral("atLine"));
    root->addWidget(m_at);

    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("titleField"));
    PlainTitleValidator::keepPlain(m_field);
    // Return in the field may also travel on to keyPressEvent after this signal; the check in
    // report makes the second call harmless.
    connect(m_field, &QLineEdit::returnPressed, this, &QuickTitle::saveTitle);
    root->addWidget(m_field);

    auto* buttons = new QHBoxLayout;
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("closeButton"));
    m_close->setAutoDefault(false);
    m_close->setFont(Appearance::font(13));
    m_save = new QPushButton(this);
    m_save->setObjectName(QStringLiteral("saveButton"));
    m_save->setDefault(true);
    Appearance::makeProminent(m_save);
    m_save->setFont(Appearance::font(13, QFont::DemiBold));
    connect(m_close, &QPushButton::clicked, this, &QuickTitle::closePrompt);
    connect(m_save, &QPushButton::clicked, this, &QuickTitle::saveTitle);
    buttons->addWidget(m_close);
    buttons->addStretch(1);
    buttons->addWidget(m_save);
    root->addLayout(buttons);

    // Has to come before the resize below, as sizeHint measures the texts set here.
    retranslate();
    connect(&settings, &Settings::changed, this, [this](const QString& key) {
        if (key != QLatin1String(Keys::uiLanguage.name))
            return;
        retranslate();
        // The card does not resize itself at this point; whoever holds it has to act on the
        // signal.
        Q_EMIT contentSizeChanged(sizeHint());
    });
    resize(sizeHint());
}

void QuickTitle::retranslate()
{
    // Direction and locale pass down to the child widgets, so setting them on the card is enough.
    setLayoutDirection(AppLanguage::layoutDirection());
    setLocale(AppLanguage::locale());
    m_heading->setText(L10n::text("Reminder saved"));
    m_in->setText(L10n::format("In %@", {durationText(m_entry.duration)}));
    // The time of day in the desktop's own short format, whatever the interface language.
    m_at->setText(clockPhrase(m_entry.due));
    m_field->setPlaceholderText(L10n::text("Optional title"));
    m_field->setAccessibleName(L10n::text("Optional title"));
    m_close->setText(L10n::text("Close"));
    m_save->setText(L10n::text("Save title"));
}

QSize QuickTitle::sizeHint() const
{
    // The width is fixed: promptWidth plus the shadow on both sides, so side margins of 20 would
    // give 342 + 40 = 382. Only the height follows the content, measured at that full width when
    // some child wraps.
    const QMargins m = shadowMargins();
    const int inner = promptWidth;
    const int h = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(inner + m.left() + m.right())
                                                : layout()->totalSizeHint().height();
    return QSize(inner + m.left() + m.right(), h);
}

void QuickTitle::saveTitle()
{
    // An empty field reports an empty string, not nullopt, so the timer stays without a title.
    report(m_field->text());
}

void QuickTitle::closePrompt()
{
    // "  Tea " is reported as "Tea"; a field with only spaces becomes nullopt, the answer that
    // removes the timer.
    const QString trimmed = m_field->text().trimmed();
    report(trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed));
}

void QuickTitle::report(std::optional<QString> outcome)
{
    // One answer per prompt, even if keys and clicks race.
    if (m_finished)
        return;
    // Set before the callback runs, so a callback that leads back here finds the prompt already
    // answered. It is not reset, so each further prompt needs a new object.
    m_finished = true;
    if (m_finish)
        m_finish(std::move(outcome));
}

void QuickTitle::showEvent(QShowEvent* event)
{
    GlassWidget::showEvent(event);
    // Asked once the window is shown, so the field has the keyboard when the
    // panel becomes active.
    QTimer::singleShot(0, this, [this] {
        // The timer is tied to this object and does not fire if the card is deleted first.
        m_field->activateWindow();
        m_field->setFocus(Qt::OtherFocusReason);
    });
}

// Receives the keys that the focused child leaves unhandled, such as Escape in the title field.
// Key_Enter is the one on the number pad.
void QuickTitle::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        closePrompt();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        saveTitle();
        return;
    default:
        GlassWidget::keyPressEvent(event);
    }
}
