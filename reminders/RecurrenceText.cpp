// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/RecurrenceText.h"

#include "l10n/L10n.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

namespace RecurrenceText {
namespace {

// Hours and minutes in the desktop's short format, never seconds.
QString timeText(int minuteOfDay)
{
    // The locale's own format is only stripped, so its order and AM/PM marker stay: "h:mm:ss AP"
    // becomes "h:mm AP", and 545 then reads 9:05 AM.
    const QLocale locale = QLocale::system();
    QString format = locale.timeFormat(QLocale::ShortFormat);
    format.remove(QStringLiteral(":ss")).remove(QStringLiteral(".ss"));
    return locale.toString(QTime(minuteOfDay / 60, minuteOfDay % 60), format);
}

QString dayNames(quint8 days)
{
    const QLocale locale = AppLanguage::locale();
    QStringList names;
    for (int day = 1; day <= 7; ++day)
        if (days & Recurrence::dayBit(day))
            names << locale.dayName(day, QLocale::ShortFormat);
    return names.join(QStringLiteral(", "));
}

// "8:00" or "20:00": minutes after midnight.
std::optional<int> clockMinute(const QString& text)
{
    // Both ends are anchored, the hour stops at 23 and the minutes take two digits, so "24:00" and
    // "8:5" give nothing and the result stays within 0 to 1439.
    static const QRegularExpression pattern(QStringLiteral("^([01]?[0-9]|2[0-3]):([0-5][0-9])$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).toInt() * 60 + m.captured(2).toInt();
}

// "mon", "monday", in English, any case: the ISO number of the day.
int dayNumber(const QString& word)
{
    static const char* const names[] = {"monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"};
    const QString w = word.toLower();
    for (int i = 0; i < 7; ++i) {
        const QString name = QLatin1String(names[i]);
        // Two letters are the fewest that tell "tu" from "th" and "sa" from "su". The size test
        // also keeps out an empty word, which every name would start with.
        if (w.size() >= 2 && name.startsWith(w))
            return i + 1;
    }
    return 0;
}
} // namespace

QString describe(const Recurrence& rule)
{
    if (rule.hours > 0) {
        if (!rule.untilMinute)
            return L10n::format("Every %@ h", {QString::number(rule.hours)});
        return L10n::format("Every %@ h, %@–%@",
                            {QString::number(rule.hours), timeText(rule.minuteOfDay), timeText(*rule.untilMinute)});
    }
    const QString time = timeText(rule.minuteOfDay);
    if (rule.days == Recurrence::everyDay)
        return L10n::format("Daily %@", {time});
    if (rule.days == Recurrence::mondayToFriday)
        return L10n::format("Weekdays %@", {time});
    const QString days = dayNames(rule.days);
    // Masking with the value one lower clears the lowest set bit, so nothing is left for a single
    // day: binary 100 & 011 is 0, while 101 & 100 leaves 100 and goes on to the list of days.
    if ((rule.days & (rule.days - 1)) == 0)
        return L10n::format("Weekly %@", {days + QLatin1Char(' ') + time});
    return days + QLatin1Char(' ') + time;
}

std::optional<Recurrence> parse(const QString& given, const QDateTime& firstDue)
{
    const QString text = given.trimmed().toLower();
    // Taken as firstDue shows it, without conversion, so the caller has to pass local time.
    const QTime time = firstDue.time();
    const int minute = time.hour() * 60 + time.minute();
    if (text == QLatin1String("day") || text == QLatin1String("daily"))
        return Recurrence::daily(minute);
    if (text == QLatin1String("weekday") || text == QLatin1String("weekdays"))
        return Recurrence::weekdays(minute);
    if (text == QLatin1String("week") || text == QLatin1String("weekly"))
        return Recurrence::weekly(firstDue.date().dayOfWeek(), minute);

    // "2h,8:00-20:00" captures 2, 8:00 and 20:00 and becomes hours 2, minuteOfDay 480 and
    // untilMinute 1200; "3h" leaves the last two uncaptured and starts at firstDue's minute.
    static const QRegularExpression hours(QStringLiteral("^([0-9]{1,2}) ?h(?:,(.+)-(.+))?$"));
    if (const QRegularExpressionMatch m = hours.match(text); m.hasMatch()) {
        Recurrence r;
        r.hours = m.captured(1).toInt();
        if (m.hasCaptured(2)) {
            const std::optional<int> from = clockMinute(m.captured(2).trimmed());
            const std::optional<int> until = clockMinute(m.captured(3).trimmed());
            if (!from || !until)
                return std::nullopt;
            r.minuteOfDay = *from;
            r.untilMinute = *until;
        } else {
            r.minuteOfDay = minute;
        }
        // The pattern lets "0h" through, and 0 hours is what a rule with a single time of day
        // holds, so it is refused here rather than taken for one.
        return r.hours > 0 && r.isValid() ? std::optional(r) : std::nullopt;
    }

    Recurrence r = Recurrence::daily(minute);
    // Starts from no days, so that only those named are set. A day named twice sets the same bit
    // again; an empty piece, as after the comma in "mon,", is no day and refuses the whole text.
    r.days = 0;
    for (const QString& word : text.split(QLatin1Char(','))) {
        const int day = dayNumber(word.trimmed());
        if (day == 0)
            return std::nullopt;
        r.days |= Recurrence::dayBit(day);
    }
    return r;
}

} // namespace RecurrenceText
