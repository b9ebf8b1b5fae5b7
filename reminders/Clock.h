// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/Instant.h"

// The source of time for the store, the scheduler and the views. The program
// uses SystemClock; tests use a clock of their own and move it by hand.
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
