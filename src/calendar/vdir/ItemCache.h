#pragma once

#include "calendar/IcalItem.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

/// The decoded items of a calendar folder, kept between runs so that opening the store does
/// not parse every file again. An entry is only ever used for a file whose stamp (mtime in
/// nanoseconds, inode, size) is still the one it was read with; the whole cache is dropped
/// when this program's binary, the user's time zone, the zone database or the format change.
namespace ItemCache {

/// The default place: $XDG_CACHE_HOME/quillora/store.
QString defaultFolder();

/// A version of a folder's list of names: adding, removing or renaming an entry changes the
/// folder's change time, which (unlike its modification time) no program can set back.
struct ListingStamp {
    qint64 ctimeNs = 0;
    qint64 mtimeNs = 0;
    quint64 inode = 0;
    bool isNull() const { return inode == 0; }
    friend bool operator==(const ListingStamp&, const ListingStamp&) = default;
};

struct Contents {
    QHash<QString, IcalItemPtr> items; ///< by file name
    std::vector<IcalItemPtr> itemsByName; ///< the same, ordered by file name
    /// The folder version whose complete list of item files is `items` plus `otherNames`;
    /// null when the cache does not know the complete list.
    ListingStamp listedAt;
    QStringList otherNames; ///< item files listed without a cached entry (changed recently, damaged, ...)
};

/// What is cached for `calendarFolder`; empty when there is no usable cache.
Contents readContents(const QString& cacheFolder, const QString& calendarFolder);
/// The items cached for `calendarFolder`, by file name.
QHash<QString, IcalItemPtr> read(const QString& cacheFolder, const QString& calendarFolder);

/// Replaces the cache of `calendarFolder` atomically. Items whose file changed in the last
/// seconds are left out (another write within the same timestamp tick could go unseen), as
/// are items that refer to zones defined only inside their file. `listedNames` is the folder's
/// complete list of item files as of `listedAt` (taken before listing); it is kept unless the
/// folder itself changed in the last seconds.
bool write(const QString& cacheFolder, const QString& calendarFolder, const QList<IcalItemPtr>& items,
           const QStringList& listedNames = {}, const ListingStamp& listedAt = {});

/// The file that holds the cache of `calendarFolder`.
QString fileFor(const QString& cacheFolder, const QString& calendarFolder);

} // namespace ItemCache
