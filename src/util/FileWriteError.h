#pragma once

#include <QString>

/// Why a file could not be written, in terms the user can act on: a full disk (or a file size
/// limit), a place that cannot be written, or anything else with the system's own wording.
struct FileWriteError {
    enum class Cause { DiskFull, ReadOnly, Other };

    Cause cause = Cause::Other;
    int errorNumber = 0; ///< the errno of the step that failed
    QString path; ///< the file that was to be written

    static FileWriteError fromErrno(int errorNumber, const QString& path);
    /// "disk full", "read-only", or the system's description of `errorNumber`.
    QString causeText() const;
    /// "cannot write PATH: CAUSE".
    QString message() const;
};
