// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/Clock.h"

// A clock the test moves by hand; nothing waits for real time.
class ManualClock final : public Clock {
public:
    explicit ManualClock(Instant start = Instant(800000000.0))
        : m_now(start)
    {
    }
    Instant now() const override { return m_now; }
    double uptime() const override { return m_uptime; }
    void set(Instant t) { m_now = t; }
    // Moves both the wall clock and the uptime forward.
    void advance(double seconds)
    {
        m_now = m_now + seconds;
        m_uptime += seconds;
    }

private:
    Instant m_now;
    double m_uptime = 1000.0;
};
