// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/Recurrence.h"

#include <QDateTime>
#include <QString>
#include <optional>

// The words of a recurrence: shown on a row and in the command line's list,
// and read from the command line.
namespace RecurrenceText {
// "Daily 9:00", "Weekdays 9:00", "Weekly Mon 9:00", "Mon, Thu 7:15",
// "Every 2 h, 8:00–20:00", "Every 3 h": in the interface language, times of
// day in the desktop's short format.
QString describe(const Recurrence& rule);

// The rule of `add … --every TEXT`, whose first occurrence is `firstDue`
// (local time): "day", "weekday", "week" (on the day of firstDue), day names
// ("mon,thu"), "2h" (every two hours from firstDue on) or "2h,8:00-20:00"
// (every two hours from 8:00 to 20:00). The single-time forms ring at
// firstDue's time of day. Nothing when the text is none of these.
std::optional<Recurrence> parse(const QString& text, const QDateTime& firstDue);
// What parse() reads, for the help and for messages.
inline constexpr const char* forms = "day, weekday, week, mon,thu, 2h or 2h,8:00-20:00";
} // namespace RecurrenceText
