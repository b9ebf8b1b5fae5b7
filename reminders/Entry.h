// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/Instant.h"
#include "reminders/Recurrence.h"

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
    // Present while a timer is paused: the seconds it had left when paused.
    // It neither counts down nor rings; resuming makes it due that long
    // after the resume. `due` keeps the deadline it had when paused.
    std::optional<double> pausedRemaining;
    // Present on a reminder that comes again: `due` is its next occurrence.
    std::optional<Recurrence> recurrence;

    // The canonical upper-case text of id; also the base of notification identifiers.
    QString idText() const;
    bool paused() const { return pausedRemaining.has_value(); }
    // Neither expired nor paused: counting down to `due`.
    bool running() const { return !completed && !paused(); }

    bool operator==(const Entry&) const = default;
};

// The entry's title, or the word "Timer" in the interface language when the
// title is empty. A title of spaces is not empty.
QString displayTitle(const Entry& entry);
