/*
 * Sorts an errno value into one of three causes and builds the user-facing message from the path
 * and that cause. Only Cause::Other uses the system's own wording for the errno.
 */
#include "util/FileWriteError.h"

#include <cerrno>
#include <cstring>

FileWriteError FileWriteError::fromErrno(int errorNumber, const QString& path)
{
    FileWriteError e;
    e.errorNumber = errorNumber;
    e.path = path;
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
    // Other errno values, including failures such as EIO, fall to Cause::Other.
    case EFBIG: // the file size limit: for this file the disk is as good as full
        e.cause = Cause::DiskFull;
        break;
    case EROFS:
    case EACCES:
    case EPERM:
        e.cause = Cause::ReadOnly;
        break;
    default:
        e.cause = Cause::Other;
        break;
    }
    return e;
}

QString FileWriteError::causeText() const
{
    switch (cause) {
    case Cause::DiskFull:
        return QStringLiteral("disk full");
    case Cause::ReadOnly:
        return QStringLiteral("read-only");
    case Cause::Other:
        break;
    }
    // Reached for Cause::Other. The system text is in the local 8-bit encoding.
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

QString FileWriteError::message() const
{
    return QStringLiteral("cannot write %1: %2").arg(path, causeText());
}
