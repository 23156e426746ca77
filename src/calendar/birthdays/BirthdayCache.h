#pragma once

#include "calendar/birthdays/BirthdayEntry.h"
#include "platform/contacts/ContactFolders.h"

#include <QHash>
#include <QString>

/// The birthdays found in each contact file, with the version of the file they came from.
/// Kept between runs, so that opening the store reads only the files that changed since.
struct BirthdayFileRecord {
    ContactFileStamp stamp;
    QList<BirthdayEntry> entries;
};
using BirthdayRecords = QHash<QString, BirthdayFileRecord>; ///< by file path

namespace BirthdayCache {

/// The records kept in `file`; empty when there is none or it cannot be read as one.
BirthdayRecords read(const QString& file);
/// Replaces `file` with `records` (atomically); false when it cannot be written.
bool write(const QString& file, const BirthdayRecords& records);

} // namespace BirthdayCache
