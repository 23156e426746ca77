#pragma once

#include "calendar/Calendar.h"
#include "calendar/EventStore.h"
#include "calendar/IcalItem.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

/// One calendar as a backend hands it to the store: the calendar and its items by name.
struct CalendarContent {
    CalendarPtr calendar;
    QString location;                     ///< folder (vdir) or collection URL (CalDAV)
    QHash<QString, IcalItemPtr> items;    ///< by item name (file name)
    /// The same items ordered by name, when the backend has them so already; else empty.
    std::vector<IcalItemPtr> itemsByName;
};

/// A source of calendars behind the store: a vdir root today, a CalDAV account later. The
/// store keeps the parsed items; a backend lists, reads and writes them and answers with
/// conflicts when an item changed behind our back.
class CalendarBackend {
public:
    virtual ~CalendarBackend() = default;
    virtual CalendarSourcePtr source() const = 0;
    /// Makes the source ready (creates the local folder and its first calendar); false with
    /// a reason when it cannot be read.
    virtual bool open(QString* error) = 0;
    /// Current calendars and items. Items whose stamp did not change are taken from
    /// `previous` instead of being read again.
    virtual QList<CalendarContent> load(const QHash<QString, CalendarContent>& previous) = 0;
    /// Writes an item. `expected` is the stamp the caller read (null: the item must not exist
    /// yet). Returns the item as now on disk.
    virtual StoreResult writeItem(const Calendar& calendar, const QString& name, const QByteArray& bytes,
                                  const FileStamp& expected, IcalItemPtr* written) = 0;
    virtual StoreResult removeItem(const Calendar& calendar, const QString& name, const FileStamp& expected) = 0;
    /// A free name for a new item with `uid` (never derived from a UID unfit for file names).
    virtual QString newItemName(const Calendar& calendar, const QByteArray& uid) const = 0;
    /// Creates the calendar (when it has no identifier yet) or updates its title and colour.
    virtual StoreResult saveCalendar(Calendar& calendar) = 0;
    /// Deletes a calendar: its items and the metadata the store writes, and its folder when
    /// nothing else is left in it. Files the store did not write stay where they are.
    virtual StoreResult removeCalendar(const Calendar& calendar)
    {
        return StoreError{StoreError::Kind::ReadOnly,
                          QStringLiteral("calendars of %1 cannot be deleted here").arg(calendar.title)};
    }
    virtual bool isWritable() const = 0;
    /// Folders to watch for changes by other programs.
    virtual QStringList watchPaths() const = 0;
};
