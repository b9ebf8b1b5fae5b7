// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/TimerControl.h"

#include <cmath>

namespace TimerControl {

std::optional<Entry> paused(Entry entry, Instant now)
{
    const double left = entry.due - now;
    // Written as !(left > 0) so that a NaN is refused along with zero and negative times.
    if (!entry.running() || entry.recurrence || !(left > 0))
        return std::nullopt;
    entry.pausedRemaining = left;
    return entry;
}

std::optional<Entry> resumed(Entry entry, Instant now)
{
    if (entry.completed || !entry.paused())
        return std::nullopt;
    // The deadline is worked out before the kept seconds are cleared: 90 left gives now + 90,
    // however long the pause was.
    entry.due = now + *entry.pausedRemaining;
    entry.pausedRemaining.reset();
    return entry;
}

std::optional<Entry> extended(Entry entry, double seconds)
{
    if (entry.completed || !std::isfinite(seconds) || seconds <= 0)
        return std::nullopt;
    // While paused only the kept seconds count, since resumed() sets due afresh from them.
    if (entry.pausedRemaining)
        *entry.pausedRemaining += seconds;
    else
        entry.due = entry.due + seconds;
    // Two finite numbers can still add up to infinity.
    if (!std::isfinite(entry.due.sinceReference()) || (entry.pausedRemaining && !std::isfinite(*entry.pausedRemaining)))
        return std::nullopt;
    return entry;
}

std::optional<Entry> advanced(Entry entry, Instant now)
{
    if (!entry.recurrence || entry.paused())
        return std::nullopt;
    const std::optional<Instant> next = entry.recurrence->nextOccurrence(entry.due, now);
    if (!next)
        return std::nullopt;
    // The new deadline needs an open entry, so a completed mark from the last occurrence is taken
    // off.
    entry.due = *next;
    entry.completed = false;
    return entry;
}

double remaining(Entry entry, Instant now)
{
    // During a pause due still holds the old deadline, so the kept seconds come first.
    return entry.pausedRemaining ? *entry.pausedRemaining : entry.due - now;
}

} // namespace TimerControl
