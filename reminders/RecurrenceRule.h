// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/Recurrence.h"

#include <QDateTime>
#include <QString>
#include <optional>

// A recurrence as an iCalendar recurrence rule (RFC 5545 RRULE), the form in
// which a repeating entry's task carries it to other clients, and back.
// Rules whose time of day is the task's own (every day, chosen days) name no
// time: the task's due time gives it, so a client that moves the due time
// moves the occurrences with it.
namespace RecurrenceRule {

// The rule's text ("FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR"); "" for a rule
// that is not valid.
QString text(const Recurrence& recurrence);

// The recurrence a rule written by any client describes, with `due` (the
// task's due time, local) giving what the rule leaves out; none when the
// program cannot follow the rule as it stands (every second week, monthly,
// an end date or a count, ...).
std::optional<Recurrence> parse(const QString& rule, const QDateTime& due);

} // namespace RecurrenceRule
