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

// What the program reads back of a task.
struct Task {
    QString identifier;
    QString title;                // "" when the task has none
    std::optional<QDateTime> due; // absent when missing or unreadable
    bool completed = false;
};
