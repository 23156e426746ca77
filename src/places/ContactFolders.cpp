#include "places/ContactFolders.h"

#include "calendar/vdir/VdirRootCheck.h"

#include <QUrl>

namespace Contacts {

FolderAddition addedFolder(const QStringList& folders, const QString& path)
{
    // A contact folder is checked as a calendar folder is, except that it may lie anywhere.
    const QString local = path.startsWith(QLatin1String("file:")) ? QUrl(path).toLocalFile() : path;
    const VdirRootCheck check = checkVdirRoot(local, QString(), folders);
    switch (check.problem) {
    case VdirRootProblem::None:
        return { FolderProblem::None, folders + QStringList{ check.canonicalPath } };
    case VdirRootProblem::NotReadable:
        return { FolderProblem::Unreadable, folders };
    case VdirRootProblem::AlreadyAdded:
        return { FolderProblem::AlreadyAdded, folders };
    case VdirRootProblem::Missing:
    case VdirRootProblem::NotAFolder:
    case VdirRootProblem::InsideLocalCalendars:
        break;
    }
    return { FolderProblem::NotAFolder, folders };
}

} // namespace Contacts
