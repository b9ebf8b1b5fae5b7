// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/WriteFailureText.h"

#include "l10n/L10n.h"

// Gives each known cause a whole sentence of its own around the file's path; the system's own
// words appear only for a cause without one.
QString writeFailureText(const WriteFailure& failure)
{
    using Cause = WriteFailure::Cause;
    const QStringList file{failure.path};
    switch (failure.cause) {
    // Settings::write() resets the failure after a successful save, so there is nothing to say.
    case Cause::None:
        return {};
    case Cause::DiskFull:
        return L10n::format("Changes could not be saved to %@: the disk is full.", file);
    case Cause::QuotaExceeded:
        return L10n::format("Changes could not be saved to %@: your share of the disk (quota) is used up.", file);
    case Cause::FileTooLarge:
        return L10n::format("Changes could not be saved to %@: the file would be larger than allowed.", file);
    case Cause::PermissionDenied:
        return L10n::format("Changes could not be saved to %@: permission denied.", file);
    case Cause::ReadOnly:
        return L10n::format("Changes could not be saved to %@: the disk is read-only.", file);
    case Cause::DeviceError:
        return L10n::format("Changes could not be saved to %@: the disk reported an error.", file);
    // Settings::write() reports this without touching the disk, once loading could neither open
    // the file nor move it aside.
    case Cause::Unreadable:
        return L10n::format(
            "Changes are not saved: %@ could not be read when the program started and is left as it was.", file);
    case Cause::Other:
        break;
    }
    // The path fills the first %@ and the detail the second, so their order matters.
    return L10n::format("Changes could not be saved to %@: %@", {failure.path, failure.detail});
}
