// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/Entry.h"

#include <QList>

// The order of the reminder list: active entries by deadline, soonest first,
// then expired ones, most recently expired first. Equal deadlines keep the
// store's order. The store itself is not reordered.
QList<Entry> displayOrder(const QList<Entry>& entries);
