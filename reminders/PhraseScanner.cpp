// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/PhraseScanner.h"

#include "reminders/PhraseVocabulary.h"
#include "reminders/TimerLength.h"

#include <QDate>

namespace {

using Sense = PhraseWords::Sense;
using Problem = PhraseReader::Problem;
using Clause = PhraseClause;
using Day = PhraseDay;

// The half of the day that a word gives an hour; None leaves a bare hour from 1 to 12 open to
// both.
enum class Meridiem { None, Morning, Evening };

// Used both to step from one piece of time to the next and, less the sentence-ending marks, to
// trim the title in scanPhrase().
bool isSeparator(QChar c)
{
    return c.isSpace() || c == u',' || c == u';' || c == u'،' || c == u'、' || c == u'，' || c == u'-' || c == u'–' ||
           c == u'—' || c == u':' || c == u'.' || c == u'!' || c == u'?' || c == u'।';
}

// Finds the times in a normalized text by trying readers at a position. cluster() gathers
// neighbouring pieces into one clause; piece() asks duration(), timeOfDay() and day() about the
// same position and keeps the longest answer. A reader returns nullopt when the text is not of its
// kind, which leaves it to the others or to the title, but a clause marked with fail() when it is
// of its kind and wrong, such as "31.02.". Nothing changes after construction, so a position can
// be tried again freely.
class Scanner {
public:
    // Keeps a view of the text and a reference to the list, so both must outlive the scanner.
    Scanner(QStringView text, const QList<const PhraseVocabulary*>& vocabularies, bool dayFirst)
        : m_text(text)
        , m_vocabularies(vocabularies)
        , m_dayFirst(dayFirst)
    {
    }

    qsizetype size() const { return m_text.size(); }

    // The pieces of time that follow one another from `at`, apart by spaces
    // and punctuation.
    Clause cluster(qsizetype at) const
    {
        Clause all;
        bool afterDay = false;
        for (;;) {
            const qsizetype from = skipSeparators(at);
            std::optional<Clause> p = piece(from, afterDay);
            if (!p)
                break;
            // The clause starts at its first piece, not at `at`, so separators skipped before it
            // stay outside.
            if (!all.found())
                all.start = p->start;
            all.end = p->end;
            // A wrong piece is recorded, not merged, and the loop goes on, so the cluster still
            // reaches the end of the time words; scanPhrase() needs that to recognise a time at
            // the end of the line.
            if (p->problem != Problem::None)
                all.fail(p->problem, p->problemStart, p->problemEnd);
            else if (!merge(all, *p))
                all.fail(Problem::Twice, p->start, p->end);
            // Only a day on its own lets the next piece be a bare number: the 9 in "tomorrow 9" is
            // an hour, the 9 in "9 eggs" is not.
            afterDay = p->day != Day::None && !p->hasTime;
            at = p->end;
        }
        return all;
    }

    qsizetype skipSeparators(qsizetype at) const
    {
        // A full stop or a colon between digits belongs to a number.
        while (at < size() && isSeparator(m_text[at])) {
            // A hyphen before a digit stops the skipping too, so "-5 min" reaches durationCore()
            // with its sign instead of turning into five minutes.
            const bool inNumber = (m_text[at] == u'.' || m_text[at] == u':' || m_text[at] == u'-') && at + 1 < size() &&
                                  m_text[at + 1].isDigit();
            if (inNumber)
                break;
            ++at;
        }
        return at;
    }

    // Where a piece of time may begin: not inside a word or a number.
    bool mayStart(qsizetype at) const
    {
        if (at >= size() || m_text[at].isSpace())
            return false;
        if (at == 0)
            return true;
        const QChar before = m_text[at - 1];
        // Without this, "120 min" could be read again from its second digit as "20 min".
        if (before.isDigit() && m_text[at].isDigit())
            return false;
        return !PhraseVocabulary::joined(m_text, at);
    }

    // Adds a piece to a clause, or returns false when the two conflict: a length goes with nothing
    // else, and a day and a time of day may each come once. The checks come before the first
    // write, so a refused merge leaves `into` as it was. Start and end are left to the caller.
    static bool merge(Clause& into, const Clause& piece)
    {
        const bool hasDay = into.day != Day::None;
        if (piece.seconds && (into.seconds || hasDay || into.hasTime))
            return false;
        if (piece.day != Day::None && (hasDay || into.seconds))
            return false;
        if (piece.hasTime && (into.hasTime || into.seconds))
            return false;
        if (piece.seconds)
            into.seconds = piece.seconds;
        // The day's fields are copied together, so no month or weekday of another piece can mix
        // with them.
        if (piece.day != Day::None) {
            into.day = piece.day;
            into.weekday = piece.weekday;
            into.dayOfMonth = piece.dayOfMonth;
            into.month = piece.month;
            into.year = piece.year;
        }
        if (piece.hasTime) {
            into.hasTime = true;
            into.hour = piece.hour;
            into.minute = piece.minute;
            into.eitherHalf = piece.eitherHalf;
        }
        return true;
    }

private:
    // The longest match in the vocabularies; on equal length the earlier vocabulary wins, so the
    // order of the list decides what a word shared by two languages means. A length of 0 means no
    // match.
    PhraseVocabulary::Match word(qsizetype at, std::initializer_list<Sense> senses) const
    {
        PhraseVocabulary::Match best;
        for (const PhraseVocabulary* vocabulary : m_vocabularies) {
            const PhraseVocabulary::Match m = vocabulary->longest(m_text, at, senses);
            if (m.length > best.length)
                best = m;
        }
        return best;
    }

    qsizetype skipSpaces(qsizetype at) const
    {
        while (at < size() && m_text[at].isSpace())
            ++at;
        return at;
    }

    bool digitAt(qsizetype at) const { return at < size() && m_text[at].isDigit(); }

    // The ASCII digits at `at` (the text is normalized); their count.
    int digits(qsizetype& at, std::int64_t& value) const
    {
        value = 0;
        int count = 0;
        for (; digitAt(at); ++at, ++count) {
            // Once the value exceeds the limit, further digits are counted and stepped over but no
            // longer added, so a very long number cannot overflow and still compares as too large.
            if (value <= TimerLength::maximumSeconds)
                value = value * 10 + (m_text[at].unicode() - u'0');
        }
        return count;
    }

    // After the end of a word or number, a word of `senses` if there is one.
    qsizetype optionalWord(qsizetype at, std::initializer_list<Sense> senses, Sense* sense = nullptr) const
    {
        const qsizetype from = skipSpaces(at);
        const PhraseVocabulary::Match m = word(from, senses);
        // Returns `at` itself, not the position after the spaces: callers compare the result with
        // what they passed in to see whether a word was there, and unused spaces stay outside the
        // clause.
        if (m.length == 0)
            return at;
        if (sense)
            *sense = m.sense;
        return from + m.length;
    }

    // The longest piece of time at `at`. After a day, a bare number is an
    // hour ("tomorrow 9"), and "9h" is a time rather than a length.
    std::optional<Clause> piece(qsizetype at, bool afterDay) const
    {
        if (!mayStart(at))
            return std::nullopt;
        std::optional<Clause> best;
        auto consider = [&](std::optional<Clause> c, bool winsTies) {
            if (!c)
                return;
            // On equal length the earlier reading stays unless the later one wins ties. After a
            // day the time of day does, so "9h" in "tomorrow 9h" is nine o'clock; elsewhere it
            // stays nine hours.
            if (!best || c->end > best->end || (c->end == best->end && winsTies))
                best = c;
        };
        consider(duration(at), false);
        consider(timeOfDay(at, afterDay), afterDay);
        consider(day(at), false);
        return best;
    }

    // Reads a length with or without a word such as "in" before it. The prefixed reading is taken
    // when it reaches at least as far as the plain one, and is widened so that the prefix is cut
    // from the title as well.
    std::optional<Clause> duration(qsizetype at) const
    {
        std::optional<Clause> plain = durationCore(at);
        const PhraseVocabulary::Match in = word(at, {Sense::DurationBefore});
        if (in.length > 0) {
            std::optional<Clause> prefixed = durationCore(skipSpaces(at + in.length));
            if (prefixed && (!plain || prefixed->end >= plain->end)) {
                prefixed->widen(at);
                return prefixed;
            }
        }
        return plain;
    }

    // Adds up terms of number and unit until one does not fit: "1h30m" gives 3600, then 3600 + 30
    // * 60 = 5400 seconds. c.end moves only when a term is complete, so what follows the last good
    // term is not claimed.
    std::optional<Clause> durationCore(qsizetype at) const
    {
        Clause c;
        c.start = at;
        std::int64_t total = 0;
        bool negative = false;
        bool fraction = false;
        const PhraseVocabulary::Match whole = word(at, {Sense::HalfHour, Sense::QuarterHour});
        if (whole.length > 0) {
            total = whole.sense == Sense::HalfHour ? 1800 : 900;
            c.end = at + whole.length;
        } else {
            qsizetype next = at;
            int lastUnit = 0;
            for (;;) {
                qsizetype i = next;
                bool signedTerm = false;
                if (i + 1 < size() && (m_text[i] == u'-' || m_text[i] == u'−' || m_text[i] == u'+') &&
                    m_text[i + 1].isDigit()) {
                    // Signs are read in order to be refused: a minus ends as NotPositive, a plus
                    // shares the flag of decimal parts and ends as Malformed.
                    negative = negative || m_text[i] != u'+';
                    fraction = fraction || m_text[i] == u'+';
                    signedTerm = true;
                    ++i;
                }
                std::int64_t number = 0;
                bool fractional = false;
                if (digits(i, number) > 0) {
                    // The decimals are stepped over but not used, so "1.5 min" is refused as a
                    // whole instead of being read as "5 min" further on.
                    if (i + 1 < size() && (m_text[i] == u'.' || m_text[i] == u',') && m_text[i + 1].isDigit()) {
                        std::int64_t ignored = 0;
                        ++i;
                        digits(i, ignored);
                        fractional = true;
                    }
                } else {
                    // A word for one stands in for the digits, but not after a sign.
                    const PhraseVocabulary::Match one = word(i, {Sense::One});
                    if (signedTerm || one.length == 0)
                        break;
                    number = 1;
                    i += one.length;
                }
                const qsizetype unitAt = skipSpaces(i);
                const PhraseVocabulary::Match unit = word(unitAt, {Sense::Hour, Sense::Minute, Sense::Second});
                if (unit.length == 0) {
                    // "1 hour 30", "1h30": the minutes of the hour.
                    if (lastUnit == 3600 && !signedTerm && !fractional && number < 60 && i > next &&
                        m_text[next].isDigit() && (i >= size() || !m_text[i].isLetter())) {
                        // In "1 hour 30" the 30 adds 30 * 60 = 1800 to 3600. The conditions demand
                        // written digits below 60 right after an hour, with no letter touching
                        // them.
                        total += number * 60;
                        c.end = i;
                    }
                    break;
                }
                fraction = fraction || fractional;
                // Number and total both stop one above the limit, which keeps the product small
                // and still marks the length as BeyondYear below.
                if (number > TimerLength::maximumSeconds)
                    number = TimerLength::maximumSeconds + 1;
                total = std::min(total + number * unit.value, TimerLength::maximumSeconds + 1);
                c.end = unitAt + unit.length;
                lastUnit = unit.value;
                next = skipSpaces(c.end);
                // The joining word is skipped only to look for the next term; as c.end stays
                // before it, the "and" in "1 hour and tea" is left to the title.
                const PhraseVocabulary::Match joint = word(next, {Sense::And});
                if (joint.length > 0)
                    next = skipSpaces(next + joint.length);
            }
            // The end is still negative when no term was completed, so this is no length at all.
            if (c.end < 0)
                return std::nullopt;
        }
        c.end = optionalWord(c.end, {Sense::DurationAfter});
        c.seconds = total;
        // The sign is tested first, so "-1.5 min" is NotPositive and not Malformed; "0 min" has no
        // sign and is caught by its total.
        if (negative)
            c.fail(Problem::NotPositive, c.start, c.end);
        else if (fraction)
            c.fail(Problem::Malformed, c.start, c.end);
        else if (total <= 0)
            c.fail(Problem::NotPositive, c.start, c.end);
        else if (total > TimerLength::maximumSeconds)
            c.fail(Problem::BeyondYear, c.start, c.end);
        return c;
    }

    std::optional<Clause> timeOfDay(qsizetype at, bool afterDay) const
    {
        // "at", "kl.", "上午", "सुबह" before the hour.
        qsizetype i = at;
        bool marked = false;
        Meridiem meridiem = Meridiem::None;
        for (;;) {
            const PhraseVocabulary::Match m = word(i, {Sense::TimeBefore, Sense::Morning, Sense::Evening});
            if (m.length == 0)
                break;
            if (m.sense == Sense::Morning)
                meridiem = Meridiem::Morning;
            else if (m.sense == Sense::Evening)
                meridiem = Meridiem::Evening;
            marked = true;
            i = skipSpaces(i + m.length);
        }
        // A word before the hour allows both a bare number and a full stop before the minutes ("at
        // 9.30"); a preceding day allows only the bare number.
        std::optional<Clause> c = timeCore(i, marked || afterDay, marked, meridiem);
        if (c)
            c->widen(at);
        return c;
    }

    // Reads noon, midnight or an hour with optional minutes and half of the day. `marked` collects
    // the signs that a number is a time; bad values are refused only near the end, so the culprit
    // covers the time as written.
    std::optional<Clause> timeCore(qsizetype at, bool bareAllowed, bool prefixed, Meridiem meridiem) const
    {
        Clause c;
        c.start = at;
        const PhraseVocabulary::Match named = word(at, {Sense::Noon, Sense::Midnight});
        if (named.length > 0) {
            c.hasTime = true;
            c.hour = named.sense == Sense::Noon ? 12 : 0;
            c.end = at + named.length;
            return c;
        }
        qsizetype i = at;
        std::int64_t hour = 0;
        const int hourDigits = digits(i, hour);
        if (hourDigits == 0 || hourDigits > 2)
            return std::nullopt;
        // A leading zero means the 24-hour clock: "09:30" is in the morning, "9:30" may be either
        // half.
        const bool leadingZero = hourDigits == 2 && m_text[at] == u'0';
        std::int64_t minute = 0;
        bool hasMinutes = false;
        bool marked = meridiem != Meridiem::None;
        bool bad = false;
        if (i < size() && (m_text[i] == u':' || (m_text[i] == u'.' && prefixed)) && digitAt(i + 1)) {
            qsizetype m = i + 1;
            // Minutes after a colon or full stop need two digits, so "9:5" becomes a BadTime
            // instead of 9:05.
            if (digits(m, minute) != 2 || (m < size() && m_text[m].isLetter() && m_text[i] == u'.'))
                bad = true;
            i = m;
            hasMinutes = true;
        }
        Sense sense = Sense::One;
        qsizetype after = optionalWord(i, {Sense::TimeAfter});
        if (after != i) {
            marked = true;
            i = after;
            // Minutes may also follow the word after the hour, with a minute word of their own
            // behind them, as in "9点30分".
            if (!hasMinutes) {
                qsizetype m = skipSpaces(i);
                if (digitAt(m) && digits(m, minute) <= 2) {
                    hasMinutes = true;
                    i = optionalWord(m, {Sense::Minute});
                }
            }
        }
        // Words for half and quarter past count only when no minutes were written, and set 30 or
        // 15.
        if (!hasMinutes) {
            after = optionalWord(i, {Sense::HalfPast, Sense::QuarterPast}, &sense);
            if (after != i) {
                minute = sense == Sense::HalfPast ? 30 : 15;
                hasMinutes = true;
                marked = true;
                i = after;
            }
        }
        after = optionalWord(i, {Sense::Morning, Sense::Evening}, &sense);
        if (after != i) {
            // A half of the day named after the hour replaces one named before it.
            meridiem = sense == Sense::Morning ? Meridiem::Morning : Meridiem::Evening;
            marked = true;
            i = optionalWord(after, {Sense::TimeAfter});
        }
        // A number with no sign of a time is not one ("2 eggs").
        if (!hasMinutes && !marked && !bareAllowed)
            return std::nullopt;
        // Nor is one that runs on into a word ("9 hours" is a length).
        if (i < size() && PhraseVocabulary::spaced(m_text[i]) && m_text[i - 1].isDigit())
            return std::nullopt;
        c.end = i;
        // A morning hour may go up to 12, since "12am" is midnight; 24 and above is refused with
        // or without a half of the day.
        if (bad || hour > 23 || minute > 59 || (meridiem == Meridiem::Morning && hour > 12)) {
            c.fail(Problem::BadTime, c.start, c.end);
            return c;
        }
        int h = int(hour);
        // Turns the 12-hour clock into hours from 0 to 23: "12am" gives 0, "12pm" stays 12, "3pm"
        // gives 15.
        if (meridiem == Meridiem::Morning && h == 12)
            h = 0;
        else if (meridiem == Meridiem::Evening && h < 12)
            h += 12;
        c.hasTime = true;
        c.hour = h;
        c.minute = int(minute);
        // Set without regard to the locale; PhraseReader clears it where the 24-hour clock is used
        // and otherwise picks the half. "9" leaves the choice open, while "9am", "09", "0" and
        // "17" do not.
        c.eitherHalf = meridiem == Meridiem::None && h >= 1 && h <= 12 && !leadingZero;
        return c;
    }

    // Skips words that may stand before a day, reads the day, then widens the clause back over
    // those words so that they leave the title with it.
    std::optional<Clause> day(qsizetype at) const
    {
        qsizetype i = at;
        for (;;) {
            const PhraseVocabulary::Match m = word(i, {Sense::DayBefore});
            if (m.length == 0)
                break;
            i = skipSpaces(i + m.length);
        }
        std::optional<Clause> c = dayCore(i);
        if (!c && i != at)
            c = dayCore(at); // "the" may itself be a day word elsewhere
        if (!c)
            return std::nullopt;
        // "Fri 14:00" and "fri." are days; "in the sun" and "el mar" are not.
        if (c->weak && !(c->end < size() && (m_text[c->end] == u'.' || digitAt(skipSpaces(c->end)))))
            return std::nullopt;
        c->widen(at);
        // A word after the day is taken only for a good day; a refused one keeps the end that its
        // reader gave it.
        if (c->problem == Problem::None)
            c->end = optionalWord(c->end, {Sense::DayAfter});
        return c;
    }

    std::optional<Clause> dayCore(qsizetype at) const
    {
        Clause c;
        c.start = at;
        const PhraseVocabulary::Match m =
            word(at, {Sense::Today, Sense::Tomorrow, Sense::DayAfterTomorrow, Sense::Weekday});
        std::optional<Clause> date = this->date(at);
        // A date wins when it reaches at least as far as the day word, and with no day word it
        // wins at once, even as a BadDate.
        if (date && date->end >= at + m.length)
            return date;
        if (m.length == 0)
            return std::nullopt;
        c.end = at + m.length;
        switch (m.sense) {
        case Sense::Today:
            c.day = Day::Today;
            break;
        case Sense::Tomorrow:
            c.day = Day::Tomorrow;
            break;
        case Sense::DayAfterTomorrow:
            c.day = Day::DayAfterTomorrow;
            break;
        default:
            c.day = Day::Weekday;
            // PhraseReader subtracts QDate::dayOfWeek() from this value, so the vocabulary has to
            // count from Monday as 1 to Sunday as 7.
            c.weekday = m.value;
            c.weak = m.weak;
        }
        return c;
    }

    // A date: numeric ("24.12.", "12/24", "2026-12-24") or with the month's
    // name ("24 Dec", "Dec 24", "24 de diciembre", "12月24日").
    std::optional<Clause> date(qsizetype at) const
    {
        Clause c;
        c.start = at;
        qsizetype i = at;
        std::int64_t first = 0;
        int firstDigits = digits(i, first);
        int dayOfMonth = 0;
        int month = 0;
        int year = 0;
        const PhraseVocabulary::Match monthFirst = word(at, {Sense::Month});
        if (monthFirst.length > 0)
            firstDigits = 0; // "12月" is a month's name
        // The numeric form needs a digit right after the separator, so "24. december" goes on to
        // the branch for month names.
        if (firstDigits > 0 && i + 1 < size() && (m_text[i] == u'.' || m_text[i] == u'/' || m_text[i] == u'-') &&
            m_text[i + 1].isDigit()) {
            const QChar separator = m_text[i];
            qsizetype j = i + 1;
            std::int64_t second = 0;
            const int secondDigits = digits(j, second);
            std::int64_t third = 0;
            int thirdDigits = 0;
            // The third number counts only after the same separator, so "24.12-26" is not a full
            // date.
            if (j + 1 < size() && m_text[j] == separator && m_text[j + 1].isDigit()) {
                ++j;
                thirdDigits = digits(j, third);
            }
            if (separator == u'.' && j < size() && m_text[j] == u'.')
                ++j;
            const bool trailingDot = j > 0 && m_text[j - 1] == u'.';
            // Letters, digits or a colon right behind the numbers mean this is something else,
            // which is left to the other readers.
            if (secondDigits > 2 || (thirdDigits != 0 && thirdDigits != 2 && thirdDigits != 4) ||
                (j < size() && (m_text[j].isLetterOrNumber() || m_text[j] == u':')))
                return std::nullopt;
            // Four digits first mean year, month, day, and all three are required: "2026-12" alone
            // is no date.
            if (firstDigits == 4) {
                if (thirdDigits == 0 || thirdDigits > 2)
                    return std::nullopt;
                year = int(first);
                month = int(second);
                dayOfMonth = int(third);
            } else {
                if (firstDigits > 2)
                    return std::nullopt;
                // Two digits are years of this century, 26 being 2026. Without a third number the
                // year is 0, which PhraseReader takes as the next such date.
                year = thirdDigits == 2 ? 2000 + int(third) : int(third);
                // Full stops put the day first whatever the locale; slashes and hyphens follow it.
                const bool dayFirst = separator == u'.' || m_dayFirst;
                dayOfMonth = int(dayFirst ? first : second);
                month = int(dayFirst ? second : first);
                // "24/12" where the locale puts the month first is still 24 December.
                if (separator != u'.' && !valid(year, month, dayOfMonth) && valid(year, dayOfMonth, month))
                    std::swap(dayOfMonth, month);
                // "9.30" without a final full stop or year may be a time.
                if (separator == u'.' && !trailingDot && thirdDigits == 0 && !valid(year, month, dayOfMonth))
                    return std::nullopt;
            }
            c.end = j;
        } else if (firstDigits > 0 && firstDigits <= 2) {
            // "24 Dec", "24. december", "24 de diciembre"
            dayOfMonth = int(first);
            if (i < size() && m_text[i] == u'.')
                ++i;
            qsizetype j = skipSpaces(i);
            // Three characters cover "de " entirely, and "del" without its space, which
            // skipSpaces() then takes.
            if (m_text.mid(j).startsWith(u"de ") || m_text.mid(j).startsWith(u"del "))
                j = skipSpaces(j + 3);
            const PhraseVocabulary::Match name = word(j, {Sense::Month});
            if (name.length == 0)
                return std::nullopt;
            month = name.value;
            c.end = j + name.length;
            c.end = readYear(c.end, year);
        } else {
            // "Dec 24", "December 24th", "12月24日"
            if (monthFirst.length == 0)
                return std::nullopt;
            month = monthFirst.value;
            qsizetype j = skipSpaces(at + monthFirst.length);
            std::int64_t d = 0;
            const int dayDigits = digits(j, d);
            if (dayDigits == 0 || dayDigits > 2)
                return std::nullopt;
            dayOfMonth = int(d);
            for (const QStringView suffix : {u"st", u"nd", u"rd", u"th", u"日", u"号"}) {
                if (m_text.mid(j).startsWith(suffix)) {
                    j += suffix.size();
                    break;
                }
            }
            // A digit that runs on into a word is not the day of the month; after a suffix such as
            // "th" the last character is no digit and the test passes.
            if (j < size() && PhraseVocabulary::spaced(m_text[j]) && m_text[j - 1].isDigit())
                return std::nullopt;
            c.end = readYear(j, year);
        }
        // The end is already set, so the culprit is the entire date, for instance "31.02.".
        if (!valid(year, month, dayOfMonth)) {
            c.fail(Problem::BadDate, c.start, c.end);
            return c;
        }
        c.day = Day::Date;
        c.dayOfMonth = dayOfMonth;
        c.month = month;
        c.year = year;
        return c;
    }

    // ", 2026" or " 2026" after a date; `at` when there is none.
    qsizetype readYear(qsizetype at, int& year) const
    {
        qsizetype i = at;
        if (i < size() && m_text[i] == u',')
            ++i;
        i = skipSpaces(i);
        std::int64_t y = 0;
        const qsizetype start = i;
        // A year has four digits and is set apart by a comma or a space. Otherwise `at` is
        // returned and `year` keeps its value, so the comma stays outside the date.
        if (digits(i, y) != 4 || (i < size() && (m_text[i].isLetterOrNumber() || m_text[i] == u':')) || start == at)
            return at;
        year = int(y);
        return i;
    }

    // The substitute year is a leap year; PhraseReader later looks for the next year that has the
    // date.
    static bool valid(int year, int month, int dayOfMonth)
    {
        // Without a year, 29 February is a date of some year.
        return QDate::isValid(year > 0 ? year : 2028, month, dayOfMonth);
    }

    QStringView m_text;
    const QList<const PhraseVocabulary*>& m_vocabularies;
    bool m_dayFirst;
};

} // namespace

// Splits a line into its time and its title. Positions found in the normalized text also cut the
// text as typed, so normalizing must keep every character at its place.
PhraseScan scanPhrase(const QString& text, const QList<const PhraseVocabulary*>& vocabularies, bool dayFirst)
{
    const QString normalized = PhraseVocabulary::normalized(text);
    const Scanner scanner(normalized, vocabularies, dayFirst);
    const qsizetype n = normalized.size();

    // The time stands at the start, at the end, or both.
    Clause leading = scanner.cluster(0);
    // When only punctuation follows, the time takes the rest of the line, so "in 20 min." leaves
    // an empty title.
    if (leading.found() && scanner.skipSeparators(leading.end) == n)
        leading.end = n;
    Clause trailing;
    const qsizetype from = leading.found() ? leading.end : 0;
    if (scanner.skipSeparators(from) < n) {
        for (qsizetype at = from; at < n; ++at) {
            if (!scanner.mayStart(at))
                continue;
            const Clause c = scanner.cluster(at);
            // The first start whose cluster runs to the end of the line is the longest such time:
            // "call Mum tomorrow at 9" yields "tomorrow at 9", not just "at 9". A time in the
            // middle does not reach the end and stays in the title.
            if (c.found() && scanner.skipSeparators(c.end) == n) {
                trailing = c;
                trailing.end = n;
                break;
            }
        }
    }
    // A problem at the start is reported before one at the end, and with either the title is
    // empty.
    for (const Clause* c : std::initializer_list<const Clause*>{&leading, &trailing})
        if (c->found() && c->problem != Problem::None)
            return {*c, QString()};
    Clause time;
    QString title;
    auto cut = [&](const Clause& c) { return text.left(c.start) + text.mid(c.end); };
    if (leading.found() && trailing.found()) {
        time = leading;
        // "tomorrow call Mum at 9" joins the day with the time and keeps the words between them as
        // the title. The joined clause retains the bounds of the leading one.
        if (Scanner::merge(time, trailing)) {
            title = text.mid(leading.end, trailing.start - leading.end);
        } else {
            // "Monday blues in 20 min": the words at the start are the title's.
            time = trailing;
            title = cut(trailing);
        }
    } else if (leading.found()) {
        time = leading;
        title = cut(leading);
    } else if (trailing.found()) {
        time = trailing;
        title = cut(trailing);
    } else {
        // The default clause is what PhraseReader tests with found() to report NoTime.
        return {};
    }
    // Punctuation that only joined title and time goes with the time.
    auto loose = [](QChar c) { return c.isSpace() || (isSeparator(c) && c != u'.' && c != u'!' && c != u'?'); };
    qsizetype start = 0;
    qsizetype end = title.size();
    // "Tea, in 20 min" leaves "Tea, " after the cut and becomes "Tea", while the mark in "Tea! in
    // 20 min" stays. A title of separators alone ends up empty.
    while (start < end && loose(title[start]))
        ++start;
    while (end > start && loose(title[end - 1]))
        --end;
    return {time, title.mid(start, end - start)};
}
