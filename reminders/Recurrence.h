// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/Instant.h"

#include <QtGlobal>
#include <optional>

// When a dated reminder comes again. Occurrences fall on the chosen days of
// the week at a wall-clock time in the local time zone, so a daily 9:00 stays
// at 9:00 across a change to or from summer time:
// - once a day at `minuteOfDay` (hours == 0): every day, every weekday, every
//   week (one day), or any set of days;
// - every `hours` hours from `minuteOfDay` to `untilMinute` on those days
//   ("every 2 h from 8:00 to 20:00");
// - every `hours` hours around the clock (no `untilMinute`): a plain interval
//   of elapsed time counted from the previous deadline, on those days.
struct Recurrence {
    // Bit (dayOfWeek - 1) per day, Monday = 1 to Sunday = 7 as QDate counts them.
    static constexpr quint8 everyDay = 0x7f;
    static constexpr quint8 mondayToFriday = 0x1f;
    // No bit for a day that is none (an invalid date's day 0).
    static constexpr quint8 dayBit(int dayOfWeek)
    {
        return dayOfWeek >= 1 && dayOfWeek <= 7 ? quint8(1u << (dayOfWeek - 1)) : quint8(0);
    }

    quint8 days = everyDay;
    int minuteOfDay = 0;            // 0 to 1439: the time of each occurrence, or the first of a day with hours
    int hours = 0;                  // 0: once a day; 1 to 23: the step
    std::optional<int> untilMinute; // with hours: the latest time of day an occurrence may fall

    static Recurrence daily(int minuteOfDay);
    static Recurrence weekdays(int minuteOfDay);
    // Once a week on the given day (1 = Monday).
    static Recurrence weekly(int dayOfWeek, int minuteOfDay);
    static Recurrence everyHours(int hours, int fromMinute, int untilMinute);

    // Whether the numbers make a rule that has occurrences: some day chosen,
    // times within a day, a window that does not end before it starts.
    bool isValid() const;

    // The first occurrence strictly after both the previous deadline and
    // `now`, in the local time zone; none when the rule is not valid. Missed
    // occurrences (the program was not running) are skipped, not caught up.
    // A time that does not exist on a day (it falls in the hour skipped when
    // summer time begins) is taken as the same time after the skipped hour.
    std::optional<Instant> nextOccurrence(Instant previousDue, Instant now) const;

    bool operator==(const Recurrence&) const = default;
};
