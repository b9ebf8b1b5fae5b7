// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <cstdint>

// How long a timer asked for in words runs: a length such as "25m", "90s" or
// "1h30m" (whole hours, minutes and seconds, largest unit first, each at most
// once), or a clock time "at 17:30" (the next time the desktop's clock shows
// it, tomorrow when it has passed today). Pure and total: any text gets a
// length or a reason, so it can be fed anything.
namespace TimerLength {

// The longest timer that may be asked for, in seconds (a year).
inline constexpr std::int64_t maximumSeconds = 365LL * 24 * 60 * 60;
// The longest title a timer may be given, in characters.
inline constexpr qsizetype maximumTitleLength = 1000;

enum class Problem {
    None,
    Empty,        // nothing given
    Malformed,    // not a length and not a clock time
    NotPositive,  // a length of no time at all
    TooLong,      // longer than maximumSeconds
    BadClockTime, // "at" with no valid hour and minute
};

struct Result {
    double seconds = 0.0; // > 0 when problem is None; whole for a length, to the
                          // millisecond for a clock time
    Problem problem = Problem::None;
};

// `now` is the local time the clock time is counted from.
Result parse(QStringView text, const QDateTime& now);

// True when the number of characters (code points) of title is within the limit.
bool titleFits(QStringView title);

// The title as one line of plain text, as the panel's title fields show it:
// each line break (CR LF counting as one) and tab becomes a space, and the
// other control characters (NUL, escape, bell, delete, ...) are dropped.
// Everything else, the marks that steer right-to-left text and join emoji
// included, stays as given.
QString plainTitle(QStringView title);

} // namespace TimerLength
