// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FakeDesktop.h"
#include "FakePointer.h"
#include "app/Delegate.h"

// The desktop a Delegate runs on in the unit tests: a pointer, a desktop
// layout and outside presses, all set by the test.
struct FakeShellServices {
    FakePointer pointer;
    FakeDesktopGeometry desktop;
    FakeOutsidePressMonitor outside;

    ShellServices services() { return {pointer, desktop, outside}; }
};
