// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/RecurrenceRule.h"

#include <QHash>
#include <QList>
#include <QStringList>

namespace RecurrenceRule {
namespace {

// Monday first, as QDate counts days of the week.
const char* const dayNames[] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};

QString byDay(quint8 days)
{
    QStringList names;
    for (int day = 1; day <= 7; ++day)
        if (days & Recurrence::dayBit(day))
            names << QLatin1String(dayNames[day - 1]);
    return names.join(u',');
}

// The days of a BYDAY list; none when a day carries an ordinal ("1MO":
// the first Monday of a month or year), which the program does not have.
std::optional<quint8> daysOf(const QString& list)
{
    quint8 days = 0;
    for (const QString& name : list.split(u',')) {
        int day = 0;
        for (int d = 1; d <= 7 && !day; ++d)
            if (name == QLatin1String(dayNames[d - 1]))
                day = d;
        if (!day)
            return std::nullopt;
        days |= Recurrence::dayBit(day);
    }
    return days;
}

// A list of whole numbers within [low, high], in rising order; none otherwise.
std::optional<QList<int>> numbers(const QString& list, int low, int high)
{
    QList<int> values;
    for (const QString& part : list.split(u',')) {
        bool ok = false;
        const int value = part.toInt(&ok);
        if (!ok || value < low || value > high || (!values.isEmpty() && value <= values.last()))
            return std::nullopt;
        values << value;
    }
    return values;
}

int minuteOfDay(const QDateTime& t)
{
    const QTime time = t.toLocalTime().time();
    return time.hour() * 60 + time.minute();
}

} // namespace

QString text(const Recurrence& r)
{
    if (!r.isValid())
        return QString();
    const QString days = r.days == Recurrence::everyDay ? QString() : QStringLiteral(";BYDAY=") + byDay(r.days);
    if (r.hours > 0 && !r.untilMinute)
        return QStringLiteral("FREQ=HOURLY;INTERVAL=%1").arg(r.hours) + days;
    if (r.hours > 0) {
        // Every few hours within a window of the day: the hours it rings at.
        QStringList hours;
        for (int minute = r.minuteOfDay; minute <= *r.untilMinute; minute += r.hours * 60)
            hours << QString::number(minute / 60);
        return QStringLiteral("FREQ=DAILY;BYHOUR=%1;BYMINUTE=%2")
                   .arg(hours.join(u','), QString::number(r.minuteOfDay % 60)) +
               days;
    }
    // The time of day is the task's due time.
    return r.days == Recurrence::everyDay ? QStringLiteral("FREQ=DAILY") : QStringLiteral("FREQ=WEEKLY") + days;
}

std::optional<Recurrence> parse(const QString& rule, const QDateTime& due)
{
    QHash<QString, QString> parts;
    for (const QString& part : rule.trimmed().split(u';', Qt::SkipEmptyParts)) {
        const qsizetype equals = part.indexOf(u'=');
        if (equals <= 0)
            return std::nullopt;
        parts.insert(part.left(equals).trimmed().toUpper(), part.mid(equals + 1).trimmed().toUpper());
    }
    // Anything else (COUNT, UNTIL, BYMONTH, BYSETPOS, ...) limits or moves
    // the occurrences in a way the program cannot keep. WKST changes nothing
    // for the rules below.
    for (auto it = parts.cbegin(); it != parts.cend(); ++it)
        if (!QStringList{QStringLiteral("FREQ"), QStringLiteral("INTERVAL"), QStringLiteral("BYDAY"),
                         QStringLiteral("BYHOUR"), QStringLiteral("BYMINUTE"), QStringLiteral("WKST")}
                 .contains(it.key()))
            return std::nullopt;
    const QString freq = parts.value(QStringLiteral("FREQ"));
    int interval = 1;
    if (parts.contains(QStringLiteral("INTERVAL"))) {
        const auto n = numbers(parts.value(QStringLiteral("INTERVAL")), 1, 23);
        if (!n || n->size() != 1)
            return std::nullopt;
        interval = n->first();
    }
    if (!due.isValid())
        return std::nullopt;
    Recurrence r;
    r.minuteOfDay = minuteOfDay(due);
    if (parts.contains(QStringLiteral("BYDAY"))) {
        const auto days = daysOf(parts.value(QStringLiteral("BYDAY")));
        if (!days)
            return std::nullopt;
        r.days = *days;
    } else if (freq == QLatin1String("WEEKLY")) {
        r.days = Recurrence::dayBit(due.toLocalTime().date().dayOfWeek());
    }
    const bool timed = parts.contains(QStringLiteral("BYHOUR")) || parts.contains(QStringLiteral("BYMINUTE"));
    if (freq == QLatin1String("HOURLY")) {
        if (timed)
            return std::nullopt;
        r.hours = interval;
    } else if (freq == QLatin1String("DAILY") || freq == QLatin1String("WEEKLY")) {
        if (interval != 1)
            return std::nullopt;
        if (timed) {
            const auto hours =
                numbers(parts.value(QStringLiteral("BYHOUR"), QString::number(due.toLocalTime().time().hour())), 0, 23);
            const auto minutes = numbers(
                parts.value(QStringLiteral("BYMINUTE"), QString::number(due.toLocalTime().time().minute())), 0, 59);
            if (!hours || !minutes || minutes->size() != 1)
                return std::nullopt;
            const int minute = minutes->first();
            r.minuteOfDay = hours->first() * 60 + minute;
            if (hours->size() > 1) {
                // Evenly spaced hours: every few hours within a window.
                const int step = hours->at(1) - hours->at(0);
                for (qsizetype i = 1; i < hours->size(); ++i)
                    if (hours->at(i) - hours->at(i - 1) != step)
                        return std::nullopt;
                r.hours = step;
                r.untilMinute = hours->last() * 60 + minute;
            }
        }
    } else {
        return std::nullopt;
    }
    return r.isValid() ? std::optional(r) : std::nullopt;
}

} // namespace RecurrenceRule
