// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/Instant.h"

#include <QString>
#include <QUuid>
#include <optional>

// One timer or dated reminder. Timers and reminders are the same record.
struct Entry {
    QUuid id;
    QString title;         // may be empty; shown as "Timer" then
    double duration = 0.0; // seconds the entry was created with
    Instant due;
    bool completed = false;            // the deadline has passed ("Expired")
    std::optional<QString> reminderID; // the mirrored task, once there is one
    bool breakThrough = false;         // sounds also while the desktop holds notifications back

    // The canonical upper-case text of id; also the base of notification identifiers.
    QString idText() const;

    bool operator==(const Entry&) const = default;
};

// The entry's title, or the word "Timer" in the interface language when the
// title is empty. A title of spaces is not empty.
QString displayTitle(const Entry& entry);
