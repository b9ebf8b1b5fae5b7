// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FakeNotificationCenter.h"
#include "FakeShellServices.h"
#include "FakeTrayItem.h"
#include "ManualClock.h"
#include "TestSettings.h"
#include "app/Delegate.h"
#include "reminders/Timers.h"
#include "shell/AnchoredPanel.h"
#include "shell/PanelPresenter.h"
#include "shell/SnoozeResponder.h"

// A delegate started as the program starts it, with a recording centre.
struct Program {
    explicit Program(Instant start = Instant(800000000.0))
        : clock(start)
    {
        // Comes before the launch, so that requests made while launching are recorded too.
        delegate.setNotificationCenter(&center);
        // Ownership passes to the delegate; `tray` remains as a plain pointer for the test and
        // must not be deleted here.
        delegate.applicationDidFinishLaunching(std::unique_ptr<TrayItem>(tray));
    }
    // Runs while all members still exist.
    ~Program() { delegate.presenter().panel().hide(); }
    Timers& store() { return delegate.store(); }
    SnoozeResponder& responder() { return delegate.snoozeResponder(); }
    TestSettings settings;
    ManualClock clock;
    FakeNotificationCenter center;
    FakeShellServices desktop;
    // Declared after the settings, clock, centre and desktop it works with, so it is destroyed
    // before them.
    Delegate delegate{*settings, clock, desktop.services()};
    FakeTrayItem* tray = new FakeTrayItem;
};
