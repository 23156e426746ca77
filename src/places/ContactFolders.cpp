#include "places/ContactFolders.h"

#include <QFileInfo>
#include <QUrl>

namespace Contacts {

FolderAddition addedFolder(const QStringList& folders, const QString& path)
{
    const QString local = path.startsWith(QLatin1String("file:")) ? QUrl(path).toLocalFile() : path;
    const QFileInfo info(local);
    if (local.isEmpty() || !info.isDir())
        return { FolderProblem::NotAFolder, folders };
    if (!info.isReadable() || !info.isExecutable())
        return { FolderProblem::Unreadable, folders };
    const QString canonical = info.canonicalFilePath();
    for (const QString& f : folders)
        if (f == canonical || QFileInfo(f).canonicalFilePath() == canonical)
            return { FolderProblem::AlreadyAdded, folders };
    QStringList out = folders;
    out << canonical;
    return { FolderProblem::None, out };
}

} // namespace Contacts
