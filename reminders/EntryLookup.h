// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/Entry.h"

#include <QList>
#include <QString>

// The entries a command names by NAME or ID, for scripts and the command
// line: the entry whose id text it is (in any case); else every entry whose
// shown title it is (in any case, "Timer" for an untitled one); else those
// whose id text starts with it, given at least four characters. Several
// entries may come back: the caller refuses the command then, listing them.
namespace EntryLookup {
QList<Entry> find(const QList<Entry>& entries, const QString& nameOrId);
} // namespace EntryLookup
