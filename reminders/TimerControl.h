// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/Entry.h"

#include <optional>

// The arithmetic of steering an entry while it runs. Each function returns
// the changed entry, or nothing when the change does not apply to it; the
// store saves, plans notifications and mirrors.
namespace TimerControl {
// Pausing keeps the seconds left: a running entry without a recurrence whose
// deadline is still ahead. `due` is left as it was.
std::optional<Entry> paused(Entry entry, Instant now);
// A paused entry runs again, due its remaining seconds from now.
std::optional<Entry> resumed(Entry entry, Instant now);
// `seconds` more (finite, more than zero) for a running or paused entry: a
// later deadline, or more time left. Expired entries are not revived.
std::optional<Entry> extended(Entry entry, double seconds);
// A recurring entry whose deadline has come, moved to its next occurrence
// after now and running.
std::optional<Entry> advanced(Entry entry, Instant now);
// The seconds left: those kept while paused, else to the deadline (negative
// once it has passed).
double remaining(Entry entry, Instant now);
} // namespace TimerControl
