#pragma once

#include "reminders/Instant.h"

// The source of time for the store, the scheduler and the views. The program
// uses SystemClock; tests use ManualClock and move it by hand.
class Clock {
public:
    virtual ~Clock() = default;
    // The wall-clock time.
    virtual Instant now() const = 0;
    // Seconds since some fixed point that never jumps (used for click timing).
    virtual double uptime() const = 0;
};

class SystemClock final : public Clock {
public:
    Instant now() const override;
    double uptime() const override;
    static SystemClock& instance();
};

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
