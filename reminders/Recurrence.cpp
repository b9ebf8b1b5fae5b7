// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/Recurrence.h"

#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <cmath>

namespace {
constexpr int minutesPerDay = 24 * 60;

bool onDay(quint8 days, const QDate& date)
{
    return days & Recurrence::dayBit(date.dayOfWeek());
}

// The instant of a wall-clock time on a date in the local zone. In the hour
// skipped when summer time begins the time is moved on by that hour; a time
// that comes twice when it ends is its first coming.
Instant localInstant(const QDate& date, int minuteOfDay)
{
    const QTime time(minuteOfDay / 60, minuteOfDay % 60);
    QDateTime at(date, time, Qt::LocalTime);
    if (!at.isValid() || at.time() != time) {
        // In the gap: the same wall-clock reading an hour on (or the gap's
        // length on), taken from the offset before the gap.
        const QDateTime before(date.addDays(-1), time, Qt::LocalTime);
        const qint64 offset = before.isValid() ? before.offsetFromUtc() : 0;
        const qint64 utc = QDateTime(date, time, Qt::UTC).toSecsSinceEpoch() - offset;
        at = QDateTime::fromSecsSinceEpoch(utc, Qt::LocalTime);
    }
    return Instant::fromUnixSeconds(double(at.toSecsSinceEpoch()));
}
} // namespace

Recurrence Recurrence::daily(int minuteOfDay)
{
    Recurrence r;
    r.minuteOfDay = minuteOfDay;
    return r;
}

Recurrence Recurrence::weekdays(int minuteOfDay)
{
    Recurrence r = daily(minuteOfDay);
    r.days = mondayToFriday;
    return r;
}

Recurrence Recurrence::weekly(int dayOfWeek, int minuteOfDay)
{
    Recurrence r = daily(minuteOfDay);
    r.days = dayOfWeek >= 1 && dayOfWeek <= 7 ? dayBit(dayOfWeek) : 0;
    return r;
}

Recurrence Recurrence::everyHours(int hours, int fromMinute, int untilMinute)
{
    Recurrence r = daily(fromMinute);
    r.hours = hours;
    r.untilMinute = untilMinute;
    return r;
}

bool Recurrence::isValid() const
{
    if ((days & everyDay) == 0 || days > everyDay || minuteOfDay < 0 || minuteOfDay >= minutesPerDay)
        return false;
    if (hours < 0 || hours > 23 || (hours == 0 && untilMinute))
        return false;
    return !untilMinute || (*untilMinute >= minuteOfDay && *untilMinute < minutesPerDay);
}

std::optional<Instant> Recurrence::nextOccurrence(Instant previousDue, Instant now) const
{
    if (!isValid())
        return std::nullopt;
    const Instant from = std::max(previousDue, now);
    if (!std::isfinite(from.sinceReference()))
        return std::nullopt;

    if (hours > 0 && !untilMinute) {
        // Elapsed time from the previous deadline, on the chosen days only.
        const double step = hours * 3600.0;
        double k = std::floor((from - previousDue) / step) + 1;
        for (int tries = 0; tries <= 7 * 24; ++tries, ++k) {
            const Instant at = previousDue + k * step;
            if (at > from && onDay(days, at.toDateTime().toLocalTime().date()))
                return at;
        }
        return std::nullopt;
    }

    const int last = untilMinute.value_or(minuteOfDay);
    const int step = std::max(hours, 1) * 60;
    QDate date = from.toDateTime().toLocalTime().date();
    // A day back too: an occurrence late on the day before can lie after
    // `from` when the clocks went back in between. Eight days on reach every
    // chosen day of a week.
    date = date.addDays(-1);
    for (int day = 0; day < 10; ++day, date = date.addDays(1)) {
        if (!onDay(days, date))
            continue;
        for (int minute = minuteOfDay; minute <= last; minute += step) {
            const Instant at = localInstant(date, minute);
            if (at > from)
                return at;
        }
    }
    return std::nullopt;
}
