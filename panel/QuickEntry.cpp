// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/QuickEntry.h"

#include "l10n/L10n.h"
#include "panel/Appearance.h"
#include "panel/Layouts.h"
#include "panel/Panel.h"
#include "panel/PlainTitleValidator.h"
#include "panel/Text.h"
#include "reminders/Clock.h"
#include "reminders/PhraseReader.h"
#include "reminders/PhraseText.h"
#include "reminders/Timers.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

// Turns a typed line into a stored reminder and tells, while it is typed, how it is understood.
// Each text change runs showReading, which parses the line and hands a sentence to say; Return
// runs submit, which parses again and either shows the problem or adds the entry. Both parse
// through this function, which builds a fresh reader each time, so the panel's clock and the
// phrase languages are asked for anew.
PhraseReader::Reading readLine(const Panel& panel, const QString& text)
{
    return PhraseReader(panel.clock(), PhraseText::languages()).read(text);
}

} // namespace

QuickEntry::QuickEntry(Panel& panel, QWidget* parent)
    : QWidget(parent)
    , m_panel(panel)
{
    auto* column = Layouts::column(5, this);
    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("quickEntry"));
    m_field->setPlaceholderText(L10n::text("Tea in 20 min, tomorrow 9 Call Mum"));
    m_field->setAccessibleName(L10n::text("New entry in words"));
    m_field->setClearButtonEnabled(true);
    // One plain line, as the other title fields keep it.
    PlainTitleValidator::keepPlain(m_field);
    m_field->installEventFilter(this);
    column->addWidget(m_field);

    m_preview = Text::note(QString(), Appearance::font(11), Text::Tone::Secondary, this);
    m_preview->setObjectName(QStringLiteral("quickEntryPreview"));
    // Hidden from the start, since say compares against this state to tell whether the height
    // changes.
    m_preview->hide();
    column->addWidget(m_preview);

    // textChanged also fires for clear(), so emptying the line in code takes the preview away as
    // well.
    connect(m_field, &QLineEdit::textChanged, this, &QuickEntry::showReading);
    connect(m_field, &QLineEdit::returnPressed, this, &QuickEntry::submit);
}

void QuickEntry::showReading()
{
    const QString text = m_field->text();
    QString said;
    // A blank line shows no sentence here, whereas Return on it does show a problem.
    if (!text.trimmed().isEmpty()) {
        const PhraseReader::Reading reading = readLine(m_panel, text);
        said = reading.problem == PhraseReader::Problem::None ? PhraseText::understood(reading, m_panel.clock().now())
                                                              : PhraseText::problem(reading);
    }
    say(said);
}

void QuickEntry::say(const QString& said)
{
    // isVisibleTo(this) tells whether the label would show inside this widget, even while the
    // panel itself is hidden.
    if (said == m_preview->text() && m_preview->isVisibleTo(this) == !said.isEmpty())
        return;
    // True when the label appears or disappears: hidden with a new sentence, or visible with an
    // empty one. Replacing one sentence by another gives false, and so an animation time of 0.
    const bool resized = m_preview->isVisibleTo(this) == said.isEmpty();
    m_preview->setText(said);
    m_preview->setVisible(!said.isEmpty());
    // A screen reader hears it with the line.
    m_field->setAccessibleDescription(said);
    Q_EMIT sizeChanging(resized ? 120 : 0);
}

void QuickEntry::submit()
{
    const PhraseReader::Reading reading = readLine(m_panel, m_field->text());
    if (reading.problem != PhraseReader::Problem::None) {
        // Also on an empty line: it says what it takes.
        say(PhraseText::problem(reading));
        return;
    }
    // An entry given as a length passes no deadline, only its seconds.
    m_panel.store().add(reading.title, reading.length ? std::nullopt : std::optional(reading.due), reading.seconds);
    m_field->clear();
}

bool QuickEntry::eventFilter(QObject* watched, QEvent* event)
{
    // Escape empties the line first; on an empty line it closes the panel.
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A line of spaces is not empty here, so the first Escape clears it. Returning true keeps
        // that key press from going any further.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && !m_field->text().isEmpty()) {
            m_field->clear();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
