// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/TimeText.h"

#include "l10n/L10n.h"
#include "reminders/Instant.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <memory>
#include <unicode/datefmt.h>
#include <unicode/measfmt.h>
#include <unicode/measunit.h>
#include <unicode/measure.h>
#include <vector>

namespace {

// Building an ICU formatter costs more than using it, and the countdown is
// formatted every second: keep the one for the current language.
const icu::MeasureFormat* formatterFor(const QString& tag)
{
    static QString cachedTag;
    static std::unique_ptr<icu::MeasureFormat> cached;
    if (cached && tag == cachedTag)
        return cached.get();
    UErrorCode tagStatus = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(tag.toStdString(), tagStatus);
    // A tag ICU cannot read gives the root locale's units, not none at all.
    const bool unreadable = U_FAILURE(tagStatus) || locale.isBogus();
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::MeasureFormat>(unreadable ? icu::Locale::getRoot() : locale,
                                                       UMEASFMT_WIDTH_NARROW, status);
    if (U_FAILURE(status))
        return nullptr;
    cachedTag = tag;
    cached = std::move(format);
    return cached.get();
}

// Whole seconds of a countdown or duration. A hand-edited saved list can
// hold any number; beyond this (some thirty million years) a cast to
// 64 bits is undefined: such a deadline read as already past and such a
// duration as negative.
double bounded(double seconds)
{
    constexpr double longest = 1e15;
    return std::isnan(seconds) ? 0.0 : std::clamp(seconds, -longest, longest);
}

QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

icu::Locale icuLocale()
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(AppLanguage::localeTag().toStdString(), status);
    return U_FAILURE(status) ? icu::Locale::getRoot() : locale;
}

} // namespace

QString formatInterval(std::int64_t seconds, UnitSet units)
{
    const bool negative = seconds < 0;
    const std::int64_t magnitude = negative ? -seconds : seconds;

    struct Part {
        std::int64_t value;
        icu::MeasureUnit unit;
    };
    std::vector<Part> parts;
    switch (units) {
    case UnitSet::Seconds:
        parts = {{magnitude, icu::MeasureUnit::getSecond()}};
        break;
    case UnitSet::HoursMinutes:
        parts = {{magnitude / 3600, icu::MeasureUnit::getHour()},
                 {(magnitude % 3600) / 60, icu::MeasureUnit::getMinute()}};
        break;
    case UnitSet::MinutesSeconds:
        parts = {{magnitude / 60, icu::MeasureUnit::getMinute()}, {magnitude % 60, icu::MeasureUnit::getSecond()}};
        break;
    }
    // Zero units are dropped only at the front; the smallest unit always stays.
    std::size_t first = 0;
    while (first + 1 < parts.size() && parts[first].value == 0)
        ++first;

    const icu::MeasureFormat* format = formatterFor(AppLanguage::localeTag());
    if (format) {
        UErrorCode status = U_ZERO_ERROR;
        std::vector<icu::Measure> measures;
        measures.reserve(parts.size() - first);
        for (std::size_t i = first; i < parts.size(); ++i) {
            const std::int64_t v = (negative && i == first) ? -parts[i].value : parts[i].value;
            measures.emplace_back(icu::Formattable(v), parts[i].unit.clone(), status);
        }
        icu::UnicodeString text;
        icu::FieldPosition pos(icu::FieldPosition::DONT_CARE);
        format->formatMeasures(measures.data(), int32_t(measures.size()), text, pos, status);
        if (U_SUCCESS(status) && !text.isEmpty())
            return fromIcu(text);
    }
    return QString::number(seconds);
}

QString countdownText(double seconds)
{
    const auto s = static_cast<std::int64_t>(std::ceil(bounded(seconds)));
    if (s < 0)
        return formatInterval(0, UnitSet::Seconds);
    if (s < 60)
        return formatInterval(s, UnitSet::Seconds);
    const std::int64_t m = ((s + 59) / 60) * 60;
    return formatInterval(m, UnitSet::HoursMinutes);
}

QString durationText(double seconds)
{
    const auto t = static_cast<std::int64_t>(std::trunc(bounded(seconds)));
    if (seconds >= 60 && t % 60 != 0)
        return formatInterval(t, UnitSet::MinutesSeconds);
    return countdownText(seconds);
}

QString relativePhrase(const QString& interval)
{
    return L10n::format("In %@", {interval});
}

QString pausedPhrase(double remaining)
{
    return L10n::format("Paused · %@", {durationText(std::ceil(remaining))});
}

QString clockPhrase(const Instant& instant)
{
    const QString time = QLocale::system().toString(instant.toDateTime().toLocalTime().time(), QLocale::ShortFormat);
    return L10n::format("At %@", {time});
}

QString deadlineText(const Instant& instant)
{
    const icu::Locale locale = icuLocale();
    const std::unique_ptr<icu::DateFormat> date(icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, locale));
    const std::unique_ptr<icu::DateFormat> time(icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, locale));
    const QDateTime local = instant.toDateTime().toLocalTime();
    if (!date || !time)
        return QLocale::system().toString(local, QLocale::ShortFormat);
    // ICU counts milliseconds since 1970 in the process's time zone, as Qt does.
    const UDate when = instant.unixSeconds() * 1000.0;
    icu::UnicodeString dateText;
    icu::UnicodeString timeText;
    date->format(when, dateText);
    time->format(when, timeText);
    return fromIcu(dateText) + QLatin1Char(' ') + fromIcu(timeText);
}
