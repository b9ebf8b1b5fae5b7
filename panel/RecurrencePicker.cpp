// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/RecurrencePicker.h"

#include "l10n/L10n.h"
#include "panel/Appearance.h"
#include "panel/Layouts.h"
#include "panel/Text.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QTimeEdit>
#include <QToolButton>
#include <algorithm>

namespace {
// Lets the user choose how a reminder repeats and converts between the widgets and a Recurrence.
// setRule loads a rule into the widgets without emitting edited; rule reads them back. Both need
// the deadline, because it supplies the time of day for the day-based kinds and the weekday for
// the weekly one. The kind chosen in the combo box decides which extra row is visible and which
// widgets rule looks at. Times of day pass between widgets and rules as minutes since midnight.
int minuteOf(const QTime& t)
{
    return t.hour() * 60 + t.minute();
}
// 1439 gives 23:59; 1440 would ask for hour 24, which is an invalid QTime.
QTime timeOf(int minuteOfDay)
{
    return QTime(minuteOfDay / 60, minuteOfDay % 60);
}
} // namespace

RecurrencePicker::RecurrencePicker(QWidget* parent)
    : QWidget(parent)
{
    auto* column = Layouts::column(6, this);
    const QFont font = Appearance::font(12);
    const QLocale locale = AppLanguage::locale();

    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("recurrencePicker"));
    m_kind->setAccessibleName(L10n::text("Repeats"));
    m_kind->setFont(font);
    // The kind travels as item data and is looked up by value, so the order of the entries is free
    // to change.
    m_kind->addItem(L10n::text("Does not repeat"), Never);
    m_kind->addItem(L10n::text("Every day"), Daily);
    m_kind->addItem(L10n::text("Every weekday"), Weekdays);
    m_kind->addItem(L10n::text("Every week"), Weekly);
    m_kind->addItem(L10n::text("Every few hours"), Hours);
    m_kind->addItem(L10n::text("On chosen days"), Days);
    column->addWidget(m_kind);

    // "Every [2] h from [8:00] to [20:00]"
    m_hoursPart = new QWidget(this);
    auto* h = Layouts::row(6, m_hoursPart);
    m_hours = new QSpinBox(m_hoursPart);
    m_hours->setObjectName(QStringLiteral("recurrenceHours"));
    m_hours->setRange(1, 23);
    m_hours->setValue(2);
    m_hours->setFont(font);
    m_hours->setAccessibleName(L10n::text("Hours between reminders"));
    m_from = new QTimeEdit(timeOf(8 * 60), m_hoursPart);
    m_from->setObjectName(QStringLiteral("recurrenceFrom"));
    m_until = new QTimeEdit(timeOf(20 * 60), m_hoursPart);
    m_until->setObjectName(QStringLiteral("recurrenceUntil"));
    // Changes count once typed in full (Return, leaving the field, the arrows).
    m_hours->setKeyboardTracking(false);
    for (QTimeEdit* t : {m_from, m_until}) {
        t->setKeyboardTracking(false);
        t->setFont(font);
        t->setLocale(locale);
        // A fixed 24-hour format, whatever the locale set above would use.
        t->setDisplayFormat(QStringLiteral("HH:mm"));
    }
    m_from->setAccessibleName(L10n::text("From"));
    m_until->setAccessibleName(L10n::text("Until"));
    h->addWidget(Text::label(L10n::text("Every"), font, Text::Tone::Secondary));
    h->addWidget(m_hours);
    h->addWidget(Text::label(L10n::text("h, from"), font, Text::Tone::Secondary));
    h->addWidget(m_from);
    h->addWidget(Text::label(L10n::text("to"), font, Text::Tone::Secondary));
    h->addWidget(m_until);
    h->addStretch(1);
    column->addWidget(m_hoursPart);

    // One toggle a day, Monday first.
    m_daysPart = new QWidget(this);
    auto* d = Layouts::row(3, m_daysPart);
    // Days count as in Qt, 1 for Monday to 7 for Sunday, so a day's button sits at m_days[day -
    // 1].
    for (int day = 1; day <= 7; ++day) {
        auto* b = new QToolButton(m_daysPart);
        b->setObjectName(QStringLiteral("recurrenceDay%1").arg(day));
        b->setCheckable(true);
        b->setFont(Appearance::font(11));
        b->setText(locale.dayName(day, QLocale::NarrowFormat));
        // Narrow names can repeat, as T does for Tuesday and Thursday in English, so the full name
        // is given to screen readers.
        b->setAccessibleName(locale.dayName(day, QLocale::LongFormat));
        b->setFocusPolicy(Qt::StrongFocus);
        d->addWidget(b);
        m_days << b;
        connect(b, &QAbstractButton::toggled, this, &RecurrencePicker::edited);
    }
    d->addStretch(1);
    column->addWidget(m_daysPart);

    // activated fires for a choice by the user and not for setCurrentIndex, so setRule does not
    // come through here.
    connect(m_kind, &QComboBox::activated, this, [this] {
        // Chosen days start from the deadline's day.
        if (m_kind->currentData().toInt() == Days &&
            std::none_of(m_days.cbegin(), m_days.cend(), [](QAbstractButton* b) { return b->isChecked(); })) {
            // Without the blocker the toggle would emit edited once more, before the rows are
            // switched.
            const QSignalBlocker block(m_days[m_referenceDay - 1]);
            m_days[m_referenceDay - 1]->setChecked(true);
        }
        // The rows change before edited goes out, so a receiver that asks for tabStops gets the
        // new ones.
        showParts();
        Q_EMIT edited();
    });
    connect(m_hours, &QSpinBox::valueChanged, this, &RecurrencePicker::edited);
    connect(m_from, &QTimeEdit::timeChanged, this, &RecurrencePicker::edited);
    connect(m_until, &QTimeEdit::timeChanged, this, &RecurrencePicker::edited);
    showParts();
}

// Has to follow each change of the kind, including changes made in code.
void RecurrencePicker::showParts()
{
    const int kind = m_kind->currentData().toInt();
    m_hoursPart->setVisible(kind == Hours);
    m_daysPart->setVisible(kind == Days);
}

void RecurrencePicker::setRule(const std::optional<Recurrence>& rule, const QDateTime& due)
{
    // These widgets report changes made in code as well; blocked, loading a rule is not mistaken
    // for an edit.
    const QSignalBlocker blockKind(m_kind);
    const QSignalBlocker blockHours(m_hours);
    const QSignalBlocker blockFrom(m_from);
    const QSignalBlocker blockUntil(m_until);
    int kind = Never;
    // Without a valid deadline Monday stands in, which keeps the index m_referenceDay - 1 within
    // the list.
    const int dueDay = due.date().isValid() ? due.date().dayOfWeek() : 1;
    m_referenceDay = dueDay;
    // With no rule, the deadline's day is ticked in advance, ready for a switch to chosen days.
    quint8 days = Recurrence::dayBit(dueDay);
    if (rule) {
        days = rule->days;
        // The hour count is tested before the days, so an hourly rule is recognised whatever days
        // it carries.
        if (rule->hours > 0) {
            kind = Hours;
            m_hours->setValue(rule->hours);
            m_from->setTime(timeOf(rule->minuteOfDay));
            // A rule without an end runs to 23 * 60 + 59 = 1439, shown as 23:59.
            m_until->setTime(timeOf(rule->untilMinute.value_or(23 * 60 + 59)));
        } else if (rule->days == Recurrence::everyDay) {
            kind = Daily;
        } else if (rule->days == Recurrence::mondayToFriday) {
            kind = Weekdays;
        } else if ((rule->days & (rule->days - 1)) == 0 && rule->days == Recurrence::dayBit(dueDay)) {
            // x & (x - 1) is 0 when at most one bit is set: 4 & 3 = 0, but 6 & 5 = 4. The day must
            // also be the deadline's, because rule takes the weekly day from there: a Wednesday
            // rule with a Friday deadline would come back as Friday. Such a rule is shown as
            // chosen days instead.
            kind = Weekly;
        } else {
            kind = Days;
        }
    }
    for (int day = 1; day <= 7; ++day) {
        const QSignalBlocker block(m_days[day - 1]);
        m_days[day - 1]->setChecked(days & Recurrence::dayBit(day));
    }
    m_kind->setCurrentIndex(m_kind->findData(kind));
    showParts();
}

std::optional<Recurrence> RecurrencePicker::rule(const QDateTime& due) const
{
    // A deadline at 09:30 gives 9 * 60 + 30 = 570.
    const int minute = minuteOf(due.time());
    switch (m_kind->currentData().toInt()) {
    case Daily:
        return Recurrence::daily(minute);
    case Weekdays:
        return Recurrence::weekdays(minute);
    case Weekly:
        return Recurrence::weekly(due.date().dayOfWeek(), minute);
    case Hours: {
        // The hourly kind takes its times from its own two fields and ignores the deadline.
        const Recurrence r =
            Recurrence::everyHours(m_hours->value(), minuteOf(m_from->time()), minuteOf(m_until->time()));
        // An invalid combination comes back as nullopt, which a caller cannot tell from "Does not
        // repeat".
        return r.isValid() ? std::optional(r) : std::nullopt;
    }
    case Days: {
        Recurrence r = Recurrence::daily(minute);
        // daily serves only to set the minute; its days are cleared so that just the ticked ones
        // count.
        r.days = 0;
        for (int day = 1; day <= 7; ++day)
            if (m_days[day - 1]->isChecked())
                r.days |= Recurrence::dayBit(day);
        return r.isValid() ? std::optional(r) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

QList<QWidget*> RecurrencePicker::tabStops() const
{
    QList<QWidget*> stops{m_kind};
    // isVisibleTo also works before the picker is on screen. The list fits the current kind only,
    // so ask again after it changes.
    if (m_hoursPart->isVisibleTo(this))
        stops << m_hours << m_from << m_until;
    if (m_daysPart->isVisibleTo(this))
        for (QAbstractButton* b : m_days)
            stops << b;
    return stops;
}
