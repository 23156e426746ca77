#pragma once

#include "calendar/CalendarBackend.h"
#include "calendar/vdir/ItemCache.h"

#include <QFuture>
#include <QLoggingCategory>
#include <QSet>

struct stat;

Q_DECLARE_LOGGING_CATEGORY(lcStore)

/// A vdir root: one folder per calendar (`displayname` and `color` metadata files), one
/// `.ics` file per item. Used for the calendars on this device and for further roots that
/// other programs (vdirsyncer, khal) keep.
class VdirSource final : public CalendarBackend {
public:
    /// `isLocal`: the root of the calendars on this device (created on first access, with
    /// one calendar "personal").
    VdirSource(QString root, bool isLocal, QString title);

    CalendarSourcePtr source() const override { return m_source; }
    bool open(QString* error) override;
    QList<CalendarContent> load(const QHash<QString, CalendarContent>& previous) override;
    StoreResult writeItem(const Calendar& calendar, const QString& name, const QByteArray& bytes, const FileStamp& expected,
                          IcalItemPtr* written) override;
    StoreResult removeItem(const Calendar& calendar, const QString& name, const FileStamp& expected) override;
    QString newItemName(const Calendar& calendar, const QByteArray& uid) const override;
    StoreResult saveCalendar(Calendar& calendar) override;
    StoreResult removeCalendar(const Calendar& calendar) override;
    bool isWritable() const override;
    QStringList watchPaths() const override;

    ~VdirSource() override;

    QString root() const { return m_root; }
    /// Keeps decoded items in `folder` between runs (empty: no cache).
    void setCacheFolder(const QString& folder) { m_cacheFolder = folder; }
    /// Reads a file that must still be the version `expected` describes; false when it is not
    /// (changed or gone) or cannot be read.
    static bool readCurrent(const QString& path, const FileStamp& expected, QByteArray* bytes);
    /// The stamp of a file now; null when it does not exist.
    static FileStamp stampOf(const QString& path);
    /// The stamp of `name` in the folder open as `dirFd` (or AT_FDCWD); null when missing.
    static FileStamp stampAt(int dirFd, const char* name);
    static FileStamp stampOfStat(const struct stat& st);
    /// Reads and parses a file open as `fd`, whose stamp was taken from that descriptor;
    /// logs a skipped or damaged file once per version.
    static IcalItemPtr readOpened(int fd, const QString& path, const FileStamp& stamp);
    /// Reads an open file of about `expectedSize` bytes into `bytes` (reusing its allocation)
    /// until EOF or until the expected size has arrived; empty with `problem` set when reading
    /// fails.
    static void readOpened(int fd, qint64 expectedSize, QString* problem, QByteArray& bytes);

private:
    static void report(const QString& path, const FileStamp& stamp, const IcalItemPtr& item, const QString& problem);
    QString folderOf(const Calendar& calendar) const;
    CalendarPtr calendarFor(const QString& folder, const CalendarPtr& previous) const;

    QString m_root;
    bool m_isLocal;
    CalendarSourcePtr m_source;
    QStringList m_folders; // calendar folders of the last load
    QStringList m_removedFolders; // folders of deleted calendars, watched for a calendar coming back
    QString m_cacheFolder;
    QList<QFuture<void>> m_cacheWrites;
    /// The folder version whose listing each folder's cache holds (as read or last written).
    QHash<QString, ItemCache::ListingStamp> m_cachedListings;
};
