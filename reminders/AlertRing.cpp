// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/AlertRing.h"

#include <algorithm>

namespace AlertRing {
double volumeAt(double elapsed)
{
    // Even steps in decibels are even steps to the ear.
    const double share = std::clamp(elapsed / rampTime, 0.0, 1.0);
    return quietest * (1.0 - share);
}

bool sounds(double elapsed)
{
    return elapsed >= 0.0 && elapsed < giveUpAfter;
}
} // namespace AlertRing
