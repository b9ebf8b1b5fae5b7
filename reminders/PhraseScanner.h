// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/PhraseReader.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

class PhraseVocabulary;

enum class PhraseDay { None, Today, Tomorrow, DayAfterTomorrow, Weekday, Date };

// What a run of words says about the time, and where it stands in the text.
struct PhraseClause {
    using Problem = PhraseReader::Problem;
    qsizetype start = -1;
    qsizetype end = -1;
    std::optional<std::int64_t> seconds;
    PhraseDay day = PhraseDay::None;
    int weekday = 0;
    int dayOfMonth = 0;
    int month = 0;
    int year = 0;      // 0: none written
    bool weak = false; // a short weekday name that may be a word ("sun")
    bool hasTime = false;
    int hour = 0;
    int minute = 0;
    // On the 12-hour clock the hour may be in the morning or the evening.
    bool eitherHalf = false;
    Problem problem = Problem::None;
    qsizetype problemStart = 0;
    qsizetype problemEnd = 0;

    bool found() const { return start >= 0; }
    // The piece begins earlier, with words such as "in" or "at".
    void widen(qsizetype from)
    {
        if (problem != Problem::None && problemStart == start)
            problemStart = from;
        start = from;
    }
    void fail(Problem p, qsizetype from, qsizetype to)
    {
        if (problem != Problem::None)
            return;
        problem = p;
        problemStart = from;
        problemEnd = to;
    }
};

// Where the time stands in a typed line: the words of time at its start, at
// its end, or both ("tomorrow Call Mum at 9"), read in the given
// vocabularies; the rest is the title.
struct PhraseScan {
    PhraseClause time; // time.found() is false when the line names none
    QString title;     // as typed, without the punctuation that joined it to the time
};

// `text` is one line (TimerLength::plainTitle); numeric dates are read day
// first when `dayFirst` (always for "24.12.").
PhraseScan scanPhrase(const QString& text, const QList<const PhraseVocabulary*>& vocabularies, bool dayFirst);
