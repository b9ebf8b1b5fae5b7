// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a ringing alert sounds over time: it repeats, grows from quiet to full
// over the first minute, and gives up after ten minutes.
namespace AlertRing {
// Seconds from one start of the sound to the next: the alarm sound lasts
// about six seconds, then a short pause.
inline constexpr double beat = 8.0;
// The first sound this many decibels below full; full after `rampTime`.
inline constexpr double quietest = -18.0;
inline constexpr double rampTime = 60.0;
// A ring nobody answers stops after this many seconds.
inline constexpr double giveUpAfter = 600.0;

// The volume (decibels from full) of a sound started `elapsed` seconds after the ring began.
double volumeAt(double elapsed);
// Whether a ring that began `elapsed` seconds ago still sounds.
bool sounds(double elapsed);
} // namespace AlertRing
