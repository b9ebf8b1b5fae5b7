// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/Instant.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringView>

class Clock;

// Reads a reminder as a person types it: "Tea in 20 min", "in 20 min tea",
// "tomorrow 9 call Mum", "Friday 14:00 dentist", "明天9点给妈妈打电话",
// "شاي بعد ٢٠ دقيقة". The words of the time stand at the start or the end
// of the line, or both ("tomorrow call Mum at 9"); what is left is the title,
// as typed. It understands
//   lengths:      "20 min", "in 1 hour 30", "1h30m", "90 seconds", "half an hour"
//   times of day: "at 9", "9:30", "9am", "17:30", "noon", "midnight"
//   days:         "today", "tomorrow", "the day after tomorrow", "Friday",
//                 "next Monday", "24.12.", "12/24", "24 Dec"
// and any day with a time of day. A time of day that has passed today means
// tomorrow; a weekday means the next one (a week ahead on that very day); a
// day without a time means 9:00; a date that has passed this year means next
// year. A bare hour is read on the 12-hour clock where the locale uses it:
// "at 9" is the next 9 o'clock, morning or evening; on a named day, 7 to 11
// are in the morning and 1 to 6 in the afternoon.
//
// The words are those of the given languages and always English, with the
// digits of any script. Times of day are wall-clock times in the local time
// zone, so a deadline across a change to or from summer time falls on the
// hour written. Pure: the clock and the languages are given.
class PhraseReader {
public:
    enum class Problem {
        None,
        Empty,       // nothing typed
        TooLong,     // a title over the limit, or a text far longer
        NoTime,      // no time found
        BadTime,     // "at 25:00", "17:60", "13pm"
        BadDate,     // "31.02."
        NotPositive, // "in 0 min", "in -5 min"
        BeyondYear,  // more than a year ahead
        Malformed,   // "1.5m": fractions of a unit
        Twice,       // "tomorrow tomorrow", "tomorrow in 20 min"
        Past,        // "today 8:00" at noon, a date with a year gone by
    };

    struct Reading {
        Problem problem = Problem::None;
        QString culprit;     // the words a problem is about, as typed
        QString title;       // the rest of the line, as typed, on one line
        Instant due;         // when the entry is due
        double seconds = 0;  // from now to due
        bool length = false; // a length ("in 20 min") rather than a moment,
                             // also for a problem with one
    };

    // The first language decides the order of day and month in numeric
    // dates and whether a bare hour is on the 12-hour clock.
    PhraseReader(const Clock& clock, const QList<QLocale>& languages);

    Reading read(QStringView text) const;

private:
    const Clock& m_clock;
    QList<QLocale::Language> m_languages;
    bool m_twelveHour = false;
    bool m_dayFirst = true;
};
