// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// A list of the desktop's task database.
struct TaskList {
    QString identifier;
    QString title;
    bool writable = true;
};

// What the program writes of a task. Everything else on the task (notes,
// priority, alarms others added) stays as others set it.
struct TaskContent {
    QString title;
    // The deadline as a wall-clock time without a time zone, to the second.
    // The task rings then: it carries an alarm at its due time, so other
    // clients of the list (a phone) ring too. Absent while the entry is
    // paused: a paused timer has no deadline, and nothing should ring or
    // show it overdue.
    std::optional<QDateTime> due;
    // When it comes again, as an iCalendar recurrence rule ("FREQ=DAILY");
    // "" when it does not, none to leave the task's rule as it is (one that
    // another client wrote and the program cannot follow).
    std::optional<QString> rule = QString();
    // The seconds a paused timer has left, in a property of the program's own
    // that other clients keep and ignore.
    std::optional<double> pausedRemaining;

    bool operator==(const TaskContent&) const = default;
};

// What the program reads back of a task.
struct Task {
    QString identifier;
    QString title;                // "" when the task has none
    std::optional<QDateTime> due; // absent when missing or unreadable
    bool completed = false;
    QString rule; // its recurrence rule as written on the task, "" for none
    std::optional<double> pausedRemaining;
    // When its earliest alarm rings, when it has one that can be placed in
    // time (at an instant, or relative to its due or start time). Read only
    // for a task without a due time, the one case it gives the deadline.
    std::optional<QDateTime> alarm;
};
