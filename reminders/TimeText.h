// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

class Instant;

// The texts of remaining times and chosen lengths, with abbreviated unit
// names in the interface language ("1h 5m", "12m 30s", "0s").
enum class UnitSet {
    Seconds,
    HoursMinutes,
    MinutesSeconds,
};

// Formats whole seconds in the units of the set: leading zero units are
// dropped, the smallest unit is always kept, and the largest unit absorbs what
// a missing larger one would hold (30 hours stay hours).
QString formatInterval(std::int64_t seconds, UnitSet units);
// A remaining time: seconds under a minute, else whole minutes rounded up.
QString countdownText(double seconds);
// A chosen length: minutes and seconds when it is not whole minutes.
QString durationText(double seconds);
// "In 5m"
QString relativePhrase(const QString& interval);
// "Paused · 12m 30s": the seconds a paused timer keeps, rounded up to the second.
QString pausedPhrase(double remaining);
// "At 14:05": the time of day of the instant in the desktop's short format.
QString clockPhrase(const Instant& instant);
// "Jan 5, 2025 3:04 PM": the abbreviated date and the short time of the
// instant in the local time zone, in the interface language's formats.
QString deadlineText(const Instant& instant);
