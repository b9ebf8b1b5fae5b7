// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ManualClock.h"
#include "TestSettings.h"
#include "reminders/Timers.h"

#include <QtTest>
#include <memory>

// A store on a hand-moved clock with its own settings file, for the views.
struct PanelFixture {
    TestSettings settings;
    ManualClock clock;
    std::unique_ptr<Timers> store = std::make_unique<Timers>(*settings, clock);

    // An entry due `seconds` from now, expired when `expired` is set.
    Entry addIn(const QString& title, double seconds, bool expired = false)
    {
        Entry e = store->add(title, clock.now() + seconds, std::abs(seconds));
        if (expired) {
            const Instant now = clock.now();
            clock.set(e.due);
            store->completeExpired();
            clock.set(now);
        }
        return e;
    }
};
