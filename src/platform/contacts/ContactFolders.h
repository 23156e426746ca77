#pragma once

#include "platform/contacts/VCardReader.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

/// Identity of one version of a contact file: a change of any part means it was written since.
struct ContactFileStamp {
    qint64 mtimeNs = 0;
    quint64 inode = 0;
    qint64 size = -1;
    friend bool operator==(const ContactFileStamp&, const ContactFileStamp&) = default;
};

/// Folders of vCard files as khard and vdirsyncer keep them: one .vcf file per contact, in
/// the folder itself or in the address books one level below it. Hidden files and folders
/// are passed over.
namespace ContactFolders {

struct Listing {
    QStringList files;              ///< the .vcf files, folder by folder, each folder by name
    QList<ContactFileStamp> stamps; ///< the stamp of each file (same order), when asked for
    QStringList directories;        ///< every folder and address book listed (what to watch)
    QStringList unreadable;         ///< folders that exist but cannot be listed
};

/// Lists `folders` (a missing folder holds nothing). `withStamps` also takes each file's
/// stamp, which costs a stat per file.
Listing list(const QStringList& folders, bool withStamps);

/// Reads the cards of one file; `problem` names why the file, or part of it, could not be read.
VCardReader::Result readFile(const QString& path);

/// What a new listing holds that differs from the stamps seen before.
struct Changes {
    QStringList changed; ///< new files and files written since
    QStringList removed;
    bool isEmpty() const { return changed.isEmpty() && removed.isEmpty(); }
};
Changes changesSince(const QHash<QString, ContactFileStamp>& before, const Listing& now);

} // namespace ContactFolders
