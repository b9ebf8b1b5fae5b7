// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Why the settings file could not be written, as the system told it: the
// error number of the call that failed, or, when a write stopped short
// without one, what the file system says about its room.
struct WriteFailure {
    enum class Cause {
        None,
        DiskFull,         // ENOSPC, or no room left after a short write
        QuotaExceeded,    // EDQUOT: the user's share of the disk is used up
        FileTooLarge,     // EFBIG: beyond the file system's or the session's file size limit
        PermissionDenied, // EACCES, EPERM
        ReadOnly,         // EROFS
        DeviceError,      // EIO: the disk itself failed
        Unreadable,       // the file could not be opened or read at start, so it is never written over
        Other,            // anything else: `detail` holds the system's words
    };

    Cause cause = Cause::None;
    // The settings file.
    QString path;
    // The system's own words for the error (strerror), or "".
    QString detail;

    // The failure an error number stands for.
    static WriteFailure fromError(int error, const QString& path);
    // After a write that took less than it was given: the error number when
    // it names a cause, else what the file system of `path` tells (read-only,
    // or less room left than the `unwritten` bytes).
    static WriteFailure afterShortWrite(int error, qint64 unwritten, const QString& path);
};
