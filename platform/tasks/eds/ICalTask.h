// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/Task.h"

#include <libecal/libecal.h>

// Between the service's iCalendar tasks and the program's: a task's
// identifier is its UID, its title the SUMMARY, its due time the DUE and its
// completion STATUS:COMPLETED.
namespace ICalTask {

QString text(const gchar* s);
// Frees the error and says what it was, in the service's words.
QString takeError(GError* error);
// A master task: detached instances of a recurring task carry the same UID.
bool isMaster(ICalComponent* comp);
Task taskOf(const QString& identifier, ICalComponent* comp);
// Sets SUMMARY and DUE, the due time as the wall clock shows it, without a
// time zone, to the second. Other properties the task app set stay.
void write(ICalComponent* comp, const QString& title, const QDateTime& due);

} // namespace ICalTask
