// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/DisplayOrder.h"

#include <algorithm>

QList<Entry> displayOrder(const QList<Entry>& entries)
{
    QList<Entry> sorted = entries;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) {
        if (a.completed != b.completed)
            return !a.completed;
        // Paused timers after the running ones, the least time kept first.
        if (!a.completed && a.paused() != b.paused())
            return !a.paused();
        if (!a.completed && a.paused())
            return *a.pausedRemaining < *b.pausedRemaining;
        return a.completed ? b.due < a.due : a.due < b.due;
    });
    return sorted;
}
