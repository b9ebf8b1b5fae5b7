// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/Task.h"

#include <libecal/libecal.h>

// Between the service's iCalendar tasks and the program's: a task's
// identifier is its UID, its title the SUMMARY, its due time the DUE, its
// completion STATUS:COMPLETED and its recurrence the RRULE. The program's
// alarm is a VALARM at the due time; a paused timer's remaining seconds are
// in X-TOLLVIK-PAUSED.
namespace ICalTask {

QString text(const gchar* s);
// Frees the error and says what it was, in the service's words.
QString takeError(GError* error);
// A master task: detached instances of a recurring task carry the same UID.
bool isMaster(ICalComponent* comp);
Task taskOf(const QString& identifier, ICalComponent* comp);
// Writes what the program keeps of a task: SUMMARY; DUE as the wall clock
// shows it, without a time zone, to the second, with the program's alarm
// then (none while paused); RRULE with DTSTART at the due time (RFC 5545
// places a rule's occurrences from DTSTART); the paused timer's remaining
// seconds. Other properties, and alarms others added, stay.
void write(ICalComponent* comp, const TaskContent& content);

} // namespace ICalTask
