// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/DisplayOrder.h"

#include <algorithm>

QList<Entry> displayOrder(const QList<Entry>& entries)
{
    QList<Entry> sorted = entries;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) {
        if (a.completed != b.completed)
            return !a.completed;
        return a.completed ? b.due < a.due : a.due < b.due;
    });
    return sorted;
}
