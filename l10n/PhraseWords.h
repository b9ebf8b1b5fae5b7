// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <span>

// The connecting words of a typed reminder ("Tea in 20 min", "tomorrow at 9
// Call Mum") in each interface language: the words for "in", "at",
// "today", "tomorrow" and the like, which no locale database lists. Unit,
// weekday and month names come from the locale data (CLDR) and are added by
// the reader; the unit words here are the spoken and typed forms CLDR leaves
// out ("mins", "hrs"). Each entry holds alternatives apart by '|', written
// in lower case; longer alternatives win where two match.
namespace PhraseWords {

enum class Sense : unsigned char {
    DurationBefore,   // "in" 20 min
    DurationAfter,    // 20 min "later"
    TimeBefore,       // "at" 9
    TimeAfter,        // 9 "o'clock"
    DayBefore,        // "on" Friday
    DayAfter,         // Friday "prochain", शुक्रवार "को"
    Today,            //
    Tomorrow,         //
    DayAfterTomorrow, //
    Noon,             //
    Midnight,         //
    Morning,          // "am", or a word for the morning before or after the hour
    Evening,          // "pm", afternoon, evening, night
    HalfHour,         // "half an hour": a length on its own
    QuarterHour,      // "a quarter of an hour"
    One,              // "an" hour, "a" minute
    And,              // 1 hour "and" 30 minutes
    Hour,             // unit words
    Minute,           //
    Second,           //
    HalfPast,         // 9 "y media", 9点"半": half past the hour
    QuarterPast,      // 9 "et quart"
    // Not in the tables: taken from the locale data.
    Weekday, // value 1 (Monday) to 7
    Month,   // value 1 to 12
};

struct Entry {
    Sense sense;
    const char16_t* words;
};

// The words of one language; empty for a language without a table.
std::span<const Entry> forLanguage(QLocale::Language language);

} // namespace PhraseWords
