// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/WriteFailure.h"

#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <sys/statvfs.h>

namespace {
WriteFailure::Cause causeOf(int error)
{
    switch (error) {
    case 0:
        return WriteFailure::Cause::None;
    case ENOSPC:
        return WriteFailure::Cause::DiskFull;
    case EDQUOT:
        return WriteFailure::Cause::QuotaExceeded;
    case EFBIG:
        return WriteFailure::Cause::FileTooLarge;
    case EACCES:
    case EPERM:
        return WriteFailure::Cause::PermissionDenied;
    case EROFS:
        return WriteFailure::Cause::ReadOnly;
    case EIO:
        return WriteFailure::Cause::DeviceError;
    default:
        return WriteFailure::Cause::Other;
    }
}
} // namespace

WriteFailure WriteFailure::fromError(int error, const QString& path)
{
    WriteFailure failure{causeOf(error), path, {}};
    if (failure.cause == Cause::None)
        failure.cause = Cause::Other;
    else
        failure.detail = QString::fromLocal8Bit(std::strerror(error));
    return failure;
}

WriteFailure WriteFailure::afterShortWrite(int error, qint64 unwritten, const QString& path)
{
    // A write that took part of its bytes reports no error of its own; the
    // failed call after it does, unless the write simply stopped (a signal,
    // a device that takes no more).
    const Cause cause = causeOf(error);
    if (cause != Cause::None && cause != Cause::Other)
        return fromError(error, path);
    WriteFailure failure = fromError(error, path);
    struct statvfs disk {};
    if (::statvfs(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &disk) != 0)
        return failure;
    if (disk.f_flag & ST_RDONLY)
        return fromError(EROFS, path);
    // The room an ordinary user may still take: root's reserve does not count.
    if (double(disk.f_bavail) * double(disk.f_frsize) < double(unwritten))
        return fromError(ENOSPC, path);
    return failure;
}
