// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/PhraseReader.h"

#include "reminders/Clock.h"
#include "reminders/PhraseScanner.h"
#include "reminders/PhraseVocabulary.h"
#include "reminders/TimerLength.h"

#include <QDateTime>
#include <optional>

namespace {

using Problem = PhraseReader::Problem;
using Clause = PhraseClause;
using Day = PhraseDay;

// The hour a day without a time of day is due at.
constexpr int usualHour = 9;
// A text this much longer than the longest title cannot be a title with a
// time: it is refused before it is read, which keeps reading it short.
constexpr qsizetype longestText = 2 * TimerLength::maximumTitleLength;

QDateTime wallClock(QDate date, int hour, int minute)
{
    // In the hour the clocks skip in spring, the time written does not
    // exist: it falls an hour later, as the clock on the wall shows then.
    QDateTime at(date, QTime(hour, minute), Qt::LocalTime);
    if (!at.isValid())
        at = QDateTime(date, QTime(hour, minute).addSecs(3600), Qt::LocalTime);
    return at;
}

// The first of the day's times (both halves of the clock when the hour may
// be either) that is later than now; an invalid date-time when none is.
QDateTime firstAfter(const QDateTime& now, QDate date, const Clause& c)
{
    QList<int> hours{c.hour};
    if (c.eitherHalf)
        hours = {c.hour % 12, c.hour % 12 + 12};
    for (const int hour : hours) {
        const QDateTime at = wallClock(date, hour, c.minute);
        if (at > now)
            return at;
    }
    return {};
}

// A time written with a day: on the 12-hour clock, 7 to 11 are in the
// morning and 1 to 6 in the afternoon ("tomorrow 9", "Friday at 3").
int hourOnDay(const Clause& c)
{
    if (!c.eitherHalf)
        return c.hour;
    if (c.hour == 12)
        return 12;
    return c.hour <= 6 ? c.hour + 12 : c.hour;
}

} // namespace

PhraseReader::PhraseReader(const Clock& clock, const QList<QLocale>& languages)
    : m_clock(clock)
{
    for (const QLocale& locale : languages)
        if (!m_languages.contains(locale.language()))
            m_languages.append(locale.language());
    if (!m_languages.contains(QLocale::English))
        m_languages.append(QLocale::English);
    const QLocale first = languages.value(0, QLocale(QLocale::English));
    m_twelveHour = first.timeFormat(QLocale::ShortFormat).contains(QLatin1Char('a'), Qt::CaseInsensitive);
    const QString dateFormat = first.dateFormat(QLocale::ShortFormat);
    m_dayFirst = dateFormat.indexOf(QLatin1Char('d')) < dateFormat.indexOf(QLatin1Char('M'));
}

PhraseReader::Reading PhraseReader::read(QStringView given) const
{
    Reading reading;
    if (given.trimmed().isEmpty()) {
        reading.problem = Problem::Empty;
        return reading;
    }
    if (given.size() > longestText) {
        reading.problem = Problem::TooLong;
        return reading;
    }
    const QString text = TimerLength::plainTitle(given);
    QList<const PhraseVocabulary*> vocabularies;
    for (const QLocale::Language language : m_languages)
        vocabularies.append(&PhraseVocabulary::of(language));
    const PhraseScan scan = scanPhrase(text, vocabularies, m_dayFirst);
    const Clause& time = scan.time;
    if (!time.found()) {
        reading.problem = Problem::NoTime;
        reading.culprit = text.trimmed();
        return reading;
    }
    if (time.problem != Problem::None) {
        reading.problem = time.problem;
        reading.culprit = text.mid(time.problemStart, time.problemEnd - time.problemStart).trimmed();
        reading.length = time.seconds.has_value();
        return reading;
    }
    reading.title = scan.title;
    if (!TimerLength::titleFits(reading.title)) {
        reading.problem = Problem::TooLong;
        return reading;
    }

    const Instant nowInstant = m_clock.now();
    const QDateTime now = nowInstant.toDateTime().toLocalTime();
    const QDate today = now.date();
    const QString all = text.mid(time.start, time.end - time.start).trimmed();
    auto refuse = [&](Problem problem) {
        reading.problem = problem;
        reading.culprit = all;
        return reading;
    };
    if (time.seconds) {
        reading.length = true;
        reading.seconds = double(*time.seconds);
        reading.due = nowInstant + reading.seconds;
        return reading;
    }
    Clause at = time;
    if (!m_twelveHour)
        at.eitherHalf = false;
    if (!at.hasTime) {
        at.hour = usualHour;
        at.minute = 0;
    }
    QDateTime due;
    switch (at.day) {
    case Day::None:
        due = firstAfter(now, today, at);
        if (!due.isValid())
            due = firstAfter(now, today.addDays(1), at);
        break;
    case Day::Today:
        due = firstAfter(now, today, at);
        if (!due.isValid())
            return refuse(Problem::Past);
        break;
    case Day::Tomorrow:
    case Day::DayAfterTomorrow:
        due = wallClock(today.addDays(at.day == Day::Tomorrow ? 1 : 2), hourOnDay(at), at.minute);
        break;
    case Day::Weekday: {
        int ahead = (at.weekday - today.dayOfWeek() + 7) % 7;
        if (ahead == 0)
            ahead = 7;
        due = wallClock(today.addDays(ahead), hourOnDay(at), at.minute);
        break;
    }
    case Day::Date: {
        const int year = at.year > 0 ? at.year : today.year();
        QDate date(year, at.month, at.dayOfMonth);
        due = date.isValid() ? wallClock(date, hourOnDay(at), at.minute) : QDateTime();
        if (at.year == 0) {
            // The next such date: next year once this year's has passed,
            // and 29 February in the next leap year.
            for (int later = 1; (!due.isValid() || due <= now) && later <= 8; ++later) {
                date = QDate(year + later, at.month, at.dayOfMonth);
                due = date.isValid() ? wallClock(date, hourOnDay(at), at.minute) : QDateTime();
            }
        }
        if (!due.isValid() || due <= now)
            return refuse(Problem::Past);
        break;
    }
    }
    // To the millisecond, so a deadline falls on the minute itself.
    reading.seconds = double(now.msecsTo(due)) / 1000.0;
    if (reading.seconds <= 0)
        return refuse(Problem::Past);
    if (reading.seconds > double(TimerLength::maximumSeconds))
        return refuse(Problem::BeyondYear);
    reading.due = Instant::fromDateTime(due);
    return reading;
}
