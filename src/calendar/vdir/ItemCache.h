#pragma once

#include "calendar/IcalItem.h"

#include <QHash>
#include <QList>
#include <QString>

/// The decoded items of a calendar folder, kept between runs so that opening the store does
/// not parse every file again. An entry is only ever used for a file whose stamp (mtime in
/// nanoseconds, inode, size) is still the one it was read with; the whole cache is dropped
/// when this program's binary, the user's time zone, the zone database or the format change.
namespace ItemCache {

/// The default place: $XDG_CACHE_HOME/quillora/store.
QString defaultFolder();

/// The items cached for `calendarFolder`, by file name; empty when there is no usable cache.
QHash<QString, IcalItemPtr> read(const QString& cacheFolder, const QString& calendarFolder);

/// Replaces the cache of `calendarFolder` atomically. Items whose file changed in the last
/// seconds are left out (another write within the same timestamp tick could go unseen), as
/// are items that refer to zones defined only inside their file.
bool write(const QString& cacheFolder, const QString& calendarFolder, const QList<IcalItemPtr>& items);

/// The file that holds the cache of `calendarFolder`.
QString fileFor(const QString& cacheFolder, const QString& calendarFolder);

} // namespace ItemCache
