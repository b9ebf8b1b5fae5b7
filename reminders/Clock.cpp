// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/Clock.h"

#include <chrono>

// Gives wall-clock time in microsecond steps as now() and steady seconds as uptime(), which
// setting the clock cannot move; one shared instance is made on first use.
Instant SystemClock::now() const
{
    using namespace std::chrono;
    const auto us = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return Instant::fromUnixSeconds(double(us) / 1e6);
}

double SystemClock::uptime() const
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

SystemClock& SystemClock::instance()
{
    static SystemClock clock;
    return clock;
}
