// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/TimerLength.h"

#include <QTimeZone>
#include <array>

namespace TimerLength {
namespace {

bool isDigit(QChar c)
{
    // QChar::isDigit() would also take the digits of other scripts, which the subtraction of u'0'
    // in readNumber() would turn into wrong values.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Reads the ASCII digits at `at`; false when there are none. Stops adding
// once the number is past any allowed length, so it cannot overflow.
bool readNumber(QStringView text, qsizetype& at, std::int64_t& value)
{
    const qsizetype start = at;
    value = 0;
    // Digits past the limit are still stepped over, so `at` ends on the unit letter and length()
    // can answer TooLong instead of Malformed.
    for (; at < text.size() && isDigit(text[at]); ++at) {
        if (value <= maximumSeconds)
            value = value * 10 + (text[at].unicode() - u'0');
    }
    return at > start;
}

// "1h30m" adds 3600 and 1800 to 5400. Units may be left out but not repeated or reordered, and
// each number needs its letter with no space between the pieces, so "90", "30m1h" and "1h 30m" are
// Malformed.
Result length(QStringView text)
{
    struct Unit {
        char16_t letter;
        std::int64_t seconds;
    };
    static constexpr std::array<Unit, 3> units{{{u'h', 3600}, {u'm', 60}, {u's', 1}}};
    std::int64_t total = 0;
    qsizetype at = 0;
    std::size_t nextUnit = 0; // units come largest first, each once
    while (at < text.size()) {
        std::int64_t number = 0;
        if (!readNumber(text, at, number) || at == text.size())
            return {0, Problem::Malformed};
        const char16_t letter = text[at++].unicode();
        while (nextUnit < units.size() && units[nextUnit].letter != letter)
            ++nextUnit;
        if (nextUnit == units.size())
            return {0, Problem::Malformed};
        // Tested before multiplying, so the product stays within 3600 times maximumSeconds.
        if (number > maximumSeconds)
            return {0, Problem::TooLong};
        total += number * units[nextUnit++].seconds;
        if (total > maximumSeconds)
            return {0, Problem::TooLong};
    }
    if (total <= 0)
        return {0, Problem::NotPositive};
    return {double(total), Problem::None};
}

// "17:30" or "7:05": hour 0-23, minute 0-59.
Result clockTime(QStringView text, const QDateTime& now)
{
    qsizetype at = 0;
    std::int64_t hour = 0;
    std::int64_t minute = 0;
    // Reading began at 0, so `at` is also the number of digits: one or two for the hour. The end
    // is tested before text[at] is read.
    if (!readNumber(text, at, hour) || at > 2 || at == text.size() || text[at] != QLatin1Char(':'))
        return {0, Problem::BadClockTime};
    const qsizetype minuteStart = ++at;
    if (!readNumber(text, at, minute) || at - minuteStart != 2 || at != text.size())
        return {0, Problem::BadClockTime};
    if (hour > 23 || minute > 59)
        return {0, Problem::BadClockTime};
    const QTime time{int(hour), int(minute)};
    QDateTime due(now.date(), time, now.timeZone());
    // A time equal to now counts as gone and means tomorrow. The date moves on by a day instead of
    // adding 24 hours, which keeps the clock time when summer time starts or ends in between.
    if (due <= now)
        due = QDateTime(now.date().addDays(1), time, now.timeZone());
    // To the millisecond, so the deadline falls on the minute itself.
    const double seconds = double(now.msecsTo(due)) / 1000.0;
    if (seconds <= 0) // only where the clock jumps past the time
        return {0, Problem::BadClockTime};
    return {seconds, Problem::None};
}

} // namespace

Result parse(QStringView text, const QDateTime& now)
{
    text = text.trimmed();
    if (text.isEmpty())
        return {0, Problem::Empty};
    static constexpr QStringView at = u"at";
    // The word must stand alone: "at17:30" goes to length() and is Malformed, while a bare "at"
    // reaches clockTime() empty and is a BadClockTime.
    if (text.startsWith(at) && (text.size() == at.size() || text[at.size()].isSpace()))
        return clockTime(text.mid(at.size()).trimmed(), now);
    return length(text);
}

bool titleFits(QStringView title)
{
    // The limit counts characters, and each takes one or two units: a title within the limit in
    // units surely fits, and one beyond twice the limit cannot. Only those in between need
    // counting.
    if (title.size() <= maximumTitleLength)
        return true;
    if (title.size() > 2 * maximumTitleLength)
        return false;
    // Characters outside the Basic Multilingual Plane take two UTF-16 units.
    qsizetype characters = 0;
    for (qsizetype i = 0; i < title.size(); ++i) {
        // The second half of a pair is not counted; a stray half counts as a character.
        if (!(title[i].isLowSurrogate() && i > 0 && title[i - 1].isHighSurrogate()))
            ++characters;
    }
    return characters <= maximumTitleLength;
}

QString plainTitle(QStringView title)
{
    QString plain;
    plain.reserve(title.size());
    for (qsizetype i = 0; i < title.size(); ++i) {
        const char16_t c = title[i].unicode();
        switch (c) {
        case u'\r':
            // "\r\n" is a single line break and gives one space, not two.
            if (i + 1 < title.size() && title[i + 1] == u'\n')
                ++i;
            [[fallthrough]];
        case u'\n':
        case u'\t':
        case u'\v':
        case u'\f':
        case 0x85:   // next line
        case 0x2028: // line separator
        case 0x2029: // paragraph separator
            plain += u' ';
            break;
        default:
            // Remaining control characters vanish without a space. Surrogate halves have a
            // category of their own, so characters made of two units stay whole.
            if (title[i].category() != QChar::Other_Control)
                plain += title[i];
        }
    }
    return plain;
}

} // namespace TimerLength
