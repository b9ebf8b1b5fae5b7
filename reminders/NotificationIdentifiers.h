// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/Entry.h"

#include <QString>

// The identifiers under which an entry's notifications are requested, all
// made from the entry's id text.
struct NotificationIdentifiers {
    explicit NotificationIdentifiers(const Entry& entry);

    // The notification at the deadline: the id text itself.
    QString deadline;
    // Five minutes before the deadline.
    QString advance;
    // Never added any more; removed with the others to clear old ones.
    QString legacy;
};
