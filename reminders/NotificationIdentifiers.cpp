// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/NotificationIdentifiers.h"

// Builds an entry's three notification identifiers; deadline is declared first because the other
// two append to it.
NotificationIdentifiers::NotificationIdentifiers(const Entry& entry)
    : deadline(entry.idText())
    , advance(deadline + QStringLiteral(".fiveMinutes"))
    , legacy(deadline + QStringLiteral(".twoMinutes"))
{
}
