// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/Entry.h"

#include <QList>

// The order of the reminder list: running entries by deadline, soonest
// first, then paused ones by the time they keep, then expired ones, most
// recently expired first. Equal deadlines keep the
// store's order. The store itself is not reordered.
QList<Entry> displayOrder(const QList<Entry>& entries);
