/*
 * Checks a folder picked as a further vdir root and returns the first problem found, in a fixed
 * order: missing, not a folder, unreadable, inside the local calendars, already added. Paths are
 * compared in canonical form, so a symbolic link or a trailing slash cannot hide a duplicate.
 */
#include "calendar/vdir/VdirRootCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace {
/// The canonical form of a path that exists, else the cleaned absolute path.
QString canonical(const QString& path)
{
    const QString c = QFileInfo(path).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so such a path still gets a
    // comparable absolute form.
    return c.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : c;
}

bool isSameOrInside(const QString& path, const QString& folder)
{
    // The added slash keeps "/a/bc" from counting as inside "/a/b".
    return path == folder || path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}
} // namespace

VdirRootCheck checkVdirRoot(const QString& path, const QString& localRoot, const QStringList& existingRoots)
{
    VdirRootCheck out;
    const QFileInfo info(path);
    if (path.trimmed().isEmpty() || !info.exists()) {
        out.problem = VdirRootProblem::Missing;
        return out;
    }
    // Filled for every later outcome too; a Missing result leaves it empty.
    out.canonicalPath = canonical(path);
    if (!info.isDir()) {
        out.problem = VdirRootProblem::NotAFolder;
        return out;
    }
    // Listing needs read and entering needs execute permission.
    if (::access(QFile::encodeName(out.canonicalPath).constData(), R_OK | X_OK) != 0) {
        out.problem = VdirRootProblem::NotReadable;
        return out;
    }
    if (!localRoot.isEmpty() && isSameOrInside(out.canonicalPath, canonical(localRoot))) {
        out.problem = VdirRootProblem::InsideLocalCalendars;
        return out;
    }
    for (const QString& root : existingRoots) {
        if (canonical(root) == out.canonicalPath) {
            out.problem = VdirRootProblem::AlreadyAdded;
            return out;
        }
    }
    return out;
}
