#pragma once

#include "calendar/Calendar.h"
#include "calendar/Event.h"
#include "calendar/TimeZones.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

/// Identity of a file version on disk: a change of any of these means another program
/// wrote it since we read it.
struct FileStamp {
    qint64 mtimeNs = 0;
    quint64 inode = 0;
    qint64 size = -1;
    bool isNull() const { return size < 0; }
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

/// A date-time value of a component decoded into wall-clock seconds and a zone.
struct IcalTimeValue {
    qint64 local = 0;     ///< wall-clock seconds in `zone` (for a date: its midnight)
    bool isDate = false;
    bool isUtc = false;
    bool isFloating = false;
    ZonePtr zone;         ///< null for floating and dates (read in the user's zone)
    QByteArray tzid;      ///< the TZID parameter as written
    bool valid = false;

    /// The UTC instant; floating times and dates are read in `floatingZone`.
    qint64 utc(const ZonePtr& floatingZone) const
    {
        if (isUtc)
            return local;
        if (zone)
            return zone->toUtc(local);
        return floatingZone->toUtc(local);
    }
};

/// One decoded RRULE in libical form (kept as its text; the iterator is made per expansion).
struct IcalRule {
    QByteArray text;
    RecurrenceRule model;
    bool representable = true; ///< false for SECONDLY/MINUTELY/HOURLY and other rules the model cannot hold
};

/// One VEVENT of a file, decoded into the event model plus what expansion needs. Immutable
/// once made; shared by every snapshot that still sees the file version.
struct IcalComponentData {
    int componentIndex = 0;  ///< n-th VEVENT of the file
    QByteArray uid;
    Event prototype;         ///< every model field except dates, calendar and identifiers
    IcalTimeValue dtstart;
    qint64 durationSecs = 0; ///< timed events
    int durationDays = 1;    ///< all-day events
    bool isAllDay = false;

    bool hasRecurrenceId = false;
    IcalTimeValue recurrenceId;
    bool cancelled = false;

    std::vector<IcalRule> rules;
    std::vector<IcalTimeValue> rdates;
    std::vector<IcalTimeValue> exdates;
    bool isSeries() const { return !hasRecurrenceId && (!rules.empty() || !rdates.empty()); }
};

/// One file (one item) as read: its bytes, its stamp and its decoded events.
struct IcalItem {
    QString path;
    QString fileName;
    FileStamp stamp;
    QByteArray bytes;               ///< empty for an item decoded by an earlier run (see ItemCache)
    bool readOnly = false;          ///< the file holds content we could not write back intact
    ZonePtr floatingZone;           ///< X-WR-TIMEZONE, or the user's zone
    std::vector<IcalComponentData> components;
};
using IcalItemPtr = std::shared_ptr<const IcalItem>;

namespace IcalReader {
/// Largest file read as an item.
constexpr qint64 maxFileSize = 8 * 1024 * 1024;

struct Result {
    IcalItemPtr item;    ///< null when the file was skipped
    QString problem;     ///< why it was skipped, or why it is read-only
};

/// Parses one file's bytes. Never throws; a file that cannot be read as events gives a null
/// item and a reason.
Result parse(const QString& path, const FileStamp& stamp, const QByteArray& bytes);

/// Key of an occurrence: the Julian day for all-day series, the UTC instant otherwise.
qint64 occurrenceKey(const IcalTimeValue& v, bool allDaySeries, const ZonePtr& floatingZone);
}
