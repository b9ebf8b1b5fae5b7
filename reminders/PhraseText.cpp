// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/PhraseText.h"

#include "l10n/L10n.h"
#include "reminders/Entry.h"
#include "reminders/TimeText.h"
#include "reminders/TimerLength.h"

namespace PhraseText {

// Puts the outcome of a reading into words: one function gives the reason no deadline was found,
// the other says back the title, day and time that were understood. Sentences go through L10n,
// while the clock time is written as the desktop's locale has it. The caller has to look at the
// reading's problem first, because the description uses the due time without checking that there
// is one. The language list names the same language twice when interface and desktop agree.
QList<QLocale> languages()
{
    return {AppLanguage::locale(), QLocale::system()};
}

QString problem(const PhraseReader::Reading& reading)
{
    using Problem = PhraseReader::Problem;
    const QStringList culprit{reading.culprit};
    switch (reading.problem) {
    case Problem::None:
        break;
    case Problem::Empty:
        return L10n::text("Type a time and a title, such as \"Tea in 20 min\" or \"tomorrow 9 Call Mum\"");
    case Problem::TooLong:
        return L10n::format("the title is longer than %@ characters",
                            {QString::number(TimerLength::maximumTitleLength)});
    case Problem::NoTime:
        return L10n::format("No time found in \"%@\": write, for example, \"Tea in 20 min\" or \"tomorrow 9 Call Mum\"",
                            culprit);
    case Problem::BadTime:
        return L10n::format("\"%@\" is not a time of day: write at 17:30 (hours 0 to 23, minutes 00 to 59)", culprit);
    case Problem::BadDate:
        return L10n::format("\"%@\" is not a date", culprit);
    case Problem::NotPositive:
        return L10n::format("\"%@\" is no time at all: a timer runs at least one second", culprit);
    case Problem::BeyondYear:
        // One problem covers two cases, a typed length and a moment too far ahead; a length in the
        // reading tells them apart.
        if (reading.length)
            return L10n::format("\"%@\" is longer than a year", culprit);
        return L10n::format("\"%@\" is more than a year away", culprit);
    case Problem::Malformed:
        return L10n::format("\"%@\" is not a length: write hours, minutes and seconds such as 25m, 90s or 1h30m",
                            culprit);
    case Problem::Twice:
        return L10n::format("\"%@\" gives the time a second time", culprit);
    case Problem::Past:
        return L10n::format("\"%@\" has already passed", culprit);
    }
    // With no default above, a compiler that warns about unhandled enum values points out a new
    // Problem that has no sentence yet.
    return {};
}

QString understood(const PhraseReader::Reading& reading, const Instant& now)
{
    const QDateTime due = reading.due.toDateTime().toLocalTime();
    // Both days are local, so the calendar decides and not the time left: at 23:50 a reminder due
    // at 00:10 is "tomorrow", though 20 minutes away.
    const QDate today = now.toDateTime().toLocalTime().date();
    const QString time = QLocale::system().toString(due.time(), QLocale::ShortFormat);
    QString when;
    if (due.date() == today)
        when = L10n::format("today %@", {time});
    else if (due.date() == today.addDays(1))
        when = L10n::format("tomorrow %@", {time});
    else
        when = AppLanguage::locale().toString(due.date(), QLocale::ShortFormat) + QLatin1Char(' ') + time;
    Entry shown;
    shown.title = reading.title;
    return L10n::format("%@ — %@, in %@", {displayTitle(shown), when, countdownText(reading.due - now)});
}

} // namespace PhraseText
