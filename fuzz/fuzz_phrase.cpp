// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of typed reminders ("Tea in 20 min"), fed any text in any of
// the interface languages: nothing may crash, and whatever it accepts must
// be a deadline from one second to a year ahead with a title that fits on
// one line. The first byte chooses the language.
#include "reminders/Clock.h"
#include "reminders/PhraseReader.h"
#include "reminders/TimerLength.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

class FixedClock final : public Clock {
public:
    // Saturday 24 October 2026, 19:40 UTC.
    Instant now() const override { return Instant::fromUnixSeconds(1792870800.0); }
    double uptime() const override { return 0; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    static const char* const languages[] = {"en_US", "en_GB", "da", "es", "zh_CN", "hi",
                                            "ar",    "fr",    "bn", "pt", "id",    "ur"};
    const QLocale locale(QString::fromLatin1(languages[data[0] % std::size(languages)]));
    static const FixedClock clock;
    const PhraseReader reader(clock, {locale});
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const PhraseReader::Reading reading = reader.read(text);
    if (reading.problem != PhraseReader::Problem::None)
        return 0;
    if (!(reading.seconds > 0) || reading.seconds > double(TimerLength::maximumSeconds))
        std::abort(); // a deadline that has passed or lies beyond a year
    if (std::abs((reading.due - clock.now()) - reading.seconds) > 0.001)
        std::abort(); // the deadline and the time left disagree
    if (!TimerLength::titleFits(reading.title) || reading.title != TimerLength::plainTitle(reading.title))
        std::abort(); // a title the store would refuse or that breaks a line
    return 0;
}
