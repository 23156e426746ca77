#pragma once

#include "calendar/Calendar.h"
#include "calendar/Event.h"
#include "calendar/EventTextField.h"
#include "calendar/NominalDuration.h"
#include "calendar/TimeZones.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <atomic>
#include <memory>
#include <optional>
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

/// One date of an RDATE. A PERIOD value gives its instance its own length; every other form
/// takes the length of the series.
struct IcalRdate {
    enum class Length : quint8 { Series, End, Duration };
    IcalTimeValue start;
    Length length = Length::Series;
    IcalTimeValue end;        ///< for Length::End
    NominalDuration duration; ///< for Length::Duration
};

/// One decoded RRULE in libical form (kept as its text; the iterator is made per expansion).
struct IcalRule {
    QByteArray text;
    RecurrenceRule model;
    bool representable = true; ///< false for SECONDLY/MINUTELY/HOURLY and other rules the model cannot hold
};

/// The event fields of one VEVENT. Decoded at once when a file is parsed; for an item taken
/// from the cache of an earlier run they stay encoded until first asked for, since a run
/// shows few of the events it indexes. Safe to read from several threads.
class LazyEvent {
public:
    using Decoder = Event (*)(QByteArrayView encoded);
    /// Reads one text field from the encoded form without decoding the others: the field's
    /// value (nothing when the event has none), or nullopt when only a full decode can tell.
    using Prober = std::optional<std::optional<QString>> (*)(QByteArrayView encoded, EventTextField field);

    explicit LazyEvent(Event event)
        : m_event(new Event(std::move(event)))
    {
    }
    /// `encoded` is a part of `source` (kept alive with it).
    LazyEvent(QByteArray source, QByteArrayView encoded, Decoder decode, Prober probe = nullptr)
        : m_source(std::move(source))
        , m_encoded(encoded)
        , m_decode(decode)
        , m_probe(probe)
    {
    }
    ~LazyEvent() { delete m_event.load(std::memory_order_acquire); }
    /// One shared instance with every field at its default.
    static const std::shared_ptr<const LazyEvent>& empty()
    {
        static const std::shared_ptr<const LazyEvent> none = std::make_shared<const LazyEvent>(Event());
        return none;
    }
    LazyEvent(const LazyEvent&) = delete;
    LazyEvent& operator=(const LazyEvent&) = delete;

    const Event& get() const
    {
        if (const Event* e = m_event.load(std::memory_order_acquire))
            return *e;
        // Two threads may decode at once; the first to publish wins.
        Event* fresh = new Event(m_decode(m_encoded));
        const Event* expected = nullptr;
        if (m_event.compare_exchange_strong(expected, fresh, std::memory_order_acq_rel, std::memory_order_acquire))
            return *fresh;
        delete fresh;
        return *expected;
    }
    /// One text field; read from the encoded form alone while the fields are not decoded yet
    /// and the form allows it, so a search over many events decodes only those it keeps.
    std::optional<QString> textField(EventTextField field) const
    {
        const Event* e = m_event.load(std::memory_order_acquire);
        if (!e && m_probe) {
            if (std::optional<std::optional<QString>> value = m_probe(m_encoded, field))
                return *value;
        }
        const Event& event = e ? *e : get();
        return field == EventTextField::Title ? event.title : event.notes;
    }
    /// How the encoded form is decoded (null for fields made decoded).
    Decoder decoder() const { return m_decode; }
    /// The encoded form while the fields have not been decoded yet (for rewriting the cache).
    std::optional<QByteArrayView> encoded() const
    {
        if (m_event.load(std::memory_order_acquire) || !m_decode)
            return std::nullopt;
        return m_encoded;
    }

private:
    mutable std::atomic<const Event*> m_event{nullptr};
    QByteArray m_source;
    QByteArrayView m_encoded;
    Decoder m_decode = nullptr;
    Prober m_probe = nullptr;
};

/// One VEVENT of a file, decoded into the event model plus what expansion needs. Immutable
/// once made; shared by every snapshot that still sees the file version.
struct IcalComponentData {
    int componentIndex = 0;  ///< n-th VEVENT of the file
    QByteArray uid;
    std::shared_ptr<const LazyEvent> fields = LazyEvent::empty();
    /// Every model field except dates, calendar and identifiers.
    const Event& prototype() const { return fields->get(); }
    IcalTimeValue dtstart;
    NominalDuration duration; ///< timed events: DTEND - DTSTART exactly, or the DURATION as written
    int durationDays = 1;     ///< all-day events
    bool isAllDay = false;

    bool hasRecurrenceId = false;
    IcalTimeValue recurrenceId;
    bool cancelled = false;

    std::vector<IcalRule> rules;
    std::vector<IcalRdate> rdates;
    std::vector<IcalTimeValue> exdates;
    bool isSeries() const { return !hasRecurrenceId && (!rules.empty() || !rdates.empty()); }
};

/// One file (one item) as read: its stamp and its decoded events. The text itself is not
/// kept; a write reads the file again and checks that it is still this version.
struct IcalItem {
    QString path;
    QString fileName;
    FileStamp stamp;
    bool readOnly = false;          ///< the file holds content we could not write back intact (see `IcalReader::cannotWriteBack`)
    ZonePtr floatingZone;           ///< X-WR-TIMEZONE, or the user's zone
    std::vector<IcalComponentData> components;
};
using IcalItemPtr = std::shared_ptr<const IcalItem>;

namespace IcalReader {
/// Largest file read as an item. Invitations carry their attachments inline, so a meeting
/// file can hold several megabytes that are never parsed (see `InlineBinaries`).
constexpr qint64 maxFileSize = 64 * 1024 * 1024;

struct Result {
    IcalItemPtr item;    ///< null when the file was skipped
    QString problem;     ///< why it was skipped, or why it is read-only
};

/// Parses one file's bytes. Never throws; a file that cannot be read as events gives a null
/// item and a reason. Plain files are indexed by the quick reader, the rest by libical.
Result parse(const QString& path, const FileStamp& stamp, const QByteArray& bytes);
/// The same, always through libical with every field decoded at once.
Result parseWithLibical(const QString& path, const FileStamp& stamp, const QByteArray& bytes);

/// True when a VEVENT as libical read it holds something libical cannot write back intact
/// (values it turned into errors, components it does not know). Items from the quick reader
/// are only checked for this when they are about to be written.
bool cannotWriteBack(icalcomponent_impl* vevent);

/// Key of an occurrence: the Julian day for all-day series, the UTC instant otherwise.
qint64 occurrenceKey(const IcalTimeValue& v, bool allDaySeries, const ZonePtr& floatingZone);
}
