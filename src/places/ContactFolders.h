#pragma once

#include <QString>
#include <QStringList>

namespace Contacts {

/// Why a folder cannot be added to the contact folders.
enum class FolderProblem { None, NotAFolder, Unreadable, AlreadyAdded };

struct FolderAddition {
    FolderProblem problem = FolderProblem::None;
    QStringList folders; ///< the list with the folder added; the old one on a problem
};

/// Adds the folder at `path` (a path or a local file URL) to `folders` by its canonical
/// path, after checking that it is a readable folder not listed yet.
FolderAddition addedFolder(const QStringList& folders, const QString& path);

} // namespace Contacts
