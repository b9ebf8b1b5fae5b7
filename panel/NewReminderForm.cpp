// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/NewReminderForm.h"
#include "panel/Layouts.h"

#include "l10n/L10n.h"
#include "panel/Appearance.h"
#include "panel/GlassCard.h"
#include "panel/Icons.h"
#include "panel/Panel.h"
#include "panel/PlainTitleValidator.h"
#include "panel/RecurrencePicker.h"
#include "panel/ShapeButton.h"
#include "panel/SymbolView.h"
#include "panel/Text.h"
#include "reminders/Clock.h"
#include "reminders/Timers.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Shows a button that opens and closes a form, and turns what is entered there into an entry in
// the store. Title and deadline live in the panel's state, not in the widgets: edits write them
// there, render() reads them back and save() takes them from there, so a draft outlives this
// widget. The recurrence stays in its picker until save() reads it. toggle() and save() change the
// state first, then call render(), and last emit sizeChanging with a duration in milliseconds.
constexpr int toggleMs = 180;
constexpr int closeMs = 250;

// A picker format with the locale's date and hours and minutes, never seconds.
QString pickerFormat(const QLocale& locale)
{
    // The seconds are cut out as text: "HH:mm:ss" becomes "HH:mm" and "HH.mm.ss" becomes "HH.mm".
    // A format without seconds stays as it is.
    QString time = locale.timeFormat(QLocale::ShortFormat);
    time.remove(QStringLiteral(":ss")).remove(QStringLiteral(".ss"));
    return locale.dateFormat(QLocale::ShortFormat) + QStringLiteral("  ") + time;
}
} // namespace

NewReminderForm::NewReminderForm(Panel& panel, QWidget* parent)
    : QWidget(parent)
    , m_panel(panel)
{
    auto* column = Layouts::column(12, this);

    m_button = new ShapeButton(this);
    m_button->setObjectName(QStringLiteral("newReminderButton"));
    m_button->setFill(Appearance::accent(), 14);
    m_button->setFixedHeight(46);
    {
        auto* l = new QHBoxLayout;
        l->setContentsMargins(16, 0, 16, 0);
        l->setSpacing(11);
        m_leadSymbol = new SymbolView(QString(), 18, SymbolView::Tint::Charcoal);
        m_buttonText = new QLabel;
        m_buttonText->setFont(Appearance::font(14, QFont::DemiBold));
        // Charcoal on accent in both schemes; a style sheet on this one label
        // keeps the panel's palette from overriding it.
        m_buttonText->setStyleSheet(QStringLiteral("color: %1;").arg(Appearance::charcoal().name()));
        m_trailSymbol = new SymbolView(QString(), 11, SymbolView::Tint::Charcoal);
        l->addWidget(m_leadSymbol, 0, Qt::AlignVCenter);
        l->addWidget(m_buttonText, 0, Qt::AlignVCenter);
        l->addStretch(1);
        l->addWidget(m_trailSymbol, 0, Qt::AlignVCenter);
        m_button->setContent(l);
    }
    connect(m_button, &QAbstractButton::clicked, this, &NewReminderForm::toggle);
    column->addWidget(m_button);

    m_form = new GlassCard(14, this);
    m_form->setObjectName(QStringLiteral("newReminderForm"));
    auto* f = new QVBoxLayout(m_form);
    f->setContentsMargins(14, 14, 14, 14);
    f->setSpacing(10);
    m_title = new QLineEdit(m_form);
    m_title->setObjectName(QStringLiteral("newReminderTitle"));
    PlainTitleValidator::keepPlain(m_title);
    m_title->setPlaceholderText(L10n::text("Reminder title"));
    m_title->setAccessibleName(L10n::text("Reminder title"));
    // The draft goes in before textChanged is connected, so restoring it writes nothing back.
    m_title->setText(m_panel.state().newReminderTitle);
    connect(m_title, &QLineEdit::textChanged, this, [this](const QString& t) { m_panel.state().newReminderTitle = t; });
    connect(m_title, &QLineEdit::returnPressed, this, &NewReminderForm::save);
    f->addWidget(m_title);

    auto* deadline = new QHBoxLayout;
    deadline->setSpacing(8);
    QLabel* label = Text::label(L10n::text("Deadline"), Appearance::font(12));
    deadline->addWidget(label);
    m_picker = new QDateTimeEdit(m_form);
    m_picker->setObjectName(QStringLiteral("newReminderDue"));
    m_picker->setCalendarPopup(true);
    m_picker->setFont(Appearance::font(12));
    m_picker->setAccessibleName(L10n::text("Deadline"));
    label->setBuddy(m_picker);
    // Pickers follow the interface language.
    m_picker->setLocale(AppLanguage::locale());
    m_picker->setDisplayFormat(pickerFormat(AppLanguage::locale()));
    connect(m_picker, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& dt) {
        m_panel.state().newReminderDue = Instant::fromDateTime(dt);
        refreshSaveEnabled();
    });
    deadline->addWidget(m_picker, 1);
    f->addLayout(deadline);

    auto* repeats = new QHBoxLayout;
    repeats->setSpacing(8);
    QLabel* repeatsLabel = Text::label(L10n::text("Repeats"), Appearance::font(12));
    repeats->addWidget(repeatsLabel, 0, Qt::AlignTop);
    m_recurrence = new RecurrencePicker(m_form);
    m_recurrence->setObjectName(QStringLiteral("newReminderRecurrence"));
    repeatsLabel->setBuddy(m_recurrence->kindPicker());
    connect(m_recurrence, &RecurrencePicker::edited, this, [this] { Q_EMIT sizeChanging(0); });
    repeats->addWidget(m_recurrence, 1);
    f->addLayout(repeats);

    m_save = new QPushButton(Icons::icon(QStringLiteral("checkmark"), Appearance::charcoal()),
                             L10n::text("Save reminder"), m_form);
    m_save->setObjectName(QStringLiteral("saveReminder"));
    m_save->setMinimumHeight(30);
    // Keeps a surrounding dialog from treating this as its button for Return; the title field has
    // its own connection from Return to save().
    m_save->setAutoDefault(false);
    Appearance::makeProminent(m_save);
    connect(m_save, &QPushButton::clicked, this, &NewReminderForm::save);
    f->addWidget(m_save);
    column->addWidget(m_form);

    // The state may already say that the form is open, for example when the page is rebuilt after
    // a language change; the form then appears open with its draft.
    render();
}

void NewReminderForm::render()
{
    const bool open = m_panel.state().creatingReminder;
    m_leadSymbol->setName(open ? QStringLiteral("xmark") : QStringLiteral("plus.circle.fill"));
    m_buttonText->setText(open ? L10n::text("Cancel") : L10n::text("New reminder"));
    m_trailSymbol->setName(open ? QStringLiteral("chevron.up") : QStringLiteral("chevron.right"));
    m_button->setText(m_buttonText->text());
    m_button->setAccessibleName(m_buttonText->text());
    m_form->setVisible(open);
    if (open) {
        const QDateTime now = m_panel.clock().now().toDateTime();
        // Raising the minimum can push the picker's old value up and emit dateTimeChanged, which
        // would overwrite the stored deadline before it is read below.
        QSignalBlocker block(m_picker);
        // Instants before the form is drawn are refused.
        m_picker->setMinimumDateTime(now);
        m_picker->setDateTime(m_panel.state().newReminderDue.toDateTime());
        m_title->setText(m_panel.state().newReminderTitle);
    }
    refreshSaveEnabled();
}

void NewReminderForm::toggle()
{
    PanelState& s = m_panel.state();
    s.creatingReminder = !s.creatingReminder;
    if (s.creatingReminder) {
        // Each opening sets the deadline anew to now plus 3600, whatever was picked before. A
        // title typed earlier is kept, since closing the form doesn't clear it.
        s.newReminderDue = m_panel.clock().now() + 3600.0;
        const QDateTime due = s.newReminderDue.toDateTime().toLocalTime();
        // The picker's rule is read against the new deadline and handed back together with it, so
        // this has to follow the assignment above.
        m_recurrence->setRule(m_recurrence->rule(due), due);
    }
    render();
    if (s.creatingReminder)
        m_title->setFocus(Qt::OtherFocusReason);
    Q_EMIT sizeChanging(toggleMs);
}

void NewReminderForm::refreshSaveEnabled()
{
    // The comparison is strict: at exactly 15:10 a deadline of 15:10 counts as come and the button
    // is disabled.
    m_save->setEnabled(m_panel.state().newReminderDue > m_panel.clock().now());
}

void NewReminderForm::save()
{
    PanelState& s = m_panel.state();
    const Instant now = m_panel.clock().now();
    const Instant due = s.newReminderDue;
    // Return in the title field gets here without passing the save button, and the deadline may
    // have come since the button was last refreshed. A refused save leaves the form open and the
    // draft untouched.
    if (!(due > now)) {
        refreshSaveEnabled();
        return;
    }
    // The title goes in exactly as typed.
    const QString title = s.newReminderTitle;
    // Title and deadline are copied out by now. The state is cleared before the store is called,
    // so whatever redraws in response to the new entry finds the form closed and empty.
    s.newReminderTitle.clear();
    s.creatingReminder = false;
    // The difference uses the same `now` as the check above, so it is always positive here. The
    // returned id is needed to attach the recurrence, which is skipped when the id is null.
    const Entry added = m_panel.store().add(title, due, due - now);
    // The picker's single times ring at the deadline's time of day.
    if (const std::optional<Recurrence> rule = m_recurrence->rule(due.toDateTime().toLocalTime());
        rule && !added.id.isNull())
        m_panel.store().setRecurrence(added.id, rule);
    // Cancelling leaves the picker's rule in place, but after saving it is reset, so the next
    // reminder doesn't inherit it.
    m_recurrence->setRule(std::nullopt, QDateTime());
    render();
    // render() has just hidden the form along with the field or button that had the focus, so the
    // keyboard moves to a widget that is still visible.
    m_button->setFocus(Qt::OtherFocusReason);
    Q_EMIT sizeChanging(closeMs);
}
