// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/LoadFailureText.h"

#include "l10n/L10n.h"

// Turns the cause of a failed settings load into one translated sentence, with the path, the error
// detail or the kept file's name filled in at each %@.
QString loadFailureText(const LoadFailure& failure)
{
    using Cause = LoadFailure::Cause;
    switch (failure.cause) {
    case Cause::None:
        break;
    case Cause::CannotOpen:
        return L10n::format("The settings file %@ could not be opened (%@). The defaults are used, and nothing is "
                            "saved until it can be opened.",
                            {failure.path, failure.detail});
    case Cause::MovedAside:
        return L10n::format("The settings could not be read and the defaults are used. The old file was kept as %@.",
                            {failure.aside});
    case Cause::NotMovedAside:
        return L10n::format("The settings file %@ could not be read nor moved aside. The defaults are used, and "
                            "nothing is saved.",
                            {failure.path});
    }
    // Reached through the break of None; with no default in the switch, compilers can warn about
    // an unhandled cause.
    return {};
}
