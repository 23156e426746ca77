/*
 * Saves and restores a binary snapshot of one calendar folder's parsed items, so that a start can
 * skip parsing files that have not changed. write sorts the items by file name and skips files
 * changed too recently. It also skips items whose zones or event fields cannot be re-created. The
 * rest are encoded with Writer into a payload, followed by the folder's listing stamp and the
 * leftover names. A header carrying the format number, the fingerprint, the folder and the
 * payload's checksum and size goes in front, and the file is written through AtomicFileWriter.
 * readContents checks all of that, then decodes the items with Reader and one shared ZoneLookup;
 * any inconsistency yields empty Contents. Each event's fields stay encoded until decodeEvent is
 * asked for them.
 */
#include "calendar/vdir/ItemCache.h"

#include "calendar/vdir/VdirSource.h"
#include "util/AtomicFileWriter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTimeZone>
#include <QUrl>
#include <algorithm>
#include <cstring>
#include <libical/ical.h>
#include <sys/stat.h>
#include <time.h>

namespace {

constexpr quint32 fileMagic = 0x31434951; // "QIC1"
// Stored in the header and part of the fingerprint; a cache with another number is ignored, so
// raising it makes every existing cache be rebuilt from the calendar files.
constexpr quint32 formatVersion = 8;
// Larger files are not opened at all: readContents returns empty Contents and the calendar files
// are parsed instead.
constexpr qint64 maxCacheFileSize = 512LL * 1024 * 1024;
/// Files changed this recently are not cached: a second write in the same timestamp tick
/// with the same size would otherwise look unchanged next time.
constexpr qint64 racyWindowNs = 2000000000LL;

// The encoder writes every field of these types; a new field must be added to it (and the
// format version raised) before these sizes are updated. (Checked where the sizes are known:
// 64-bit builds.)
#if QT_POINTER_SIZE == 8
static_assert(sizeof(Event) == 528, "Event changed: update the item cache encoder");
static_assert(sizeof(IcalComponentData) == 280, "IcalComponentData changed: update the item cache encoder");
static_assert(sizeof(IcalTimeValue) == 64, "IcalTimeValue changed: update the item cache encoder");
static_assert(sizeof(RecurrenceRule) == 176, "RecurrenceRule changed: update the item cache encoder");
static_assert(sizeof(Alarm) == 104, "Alarm changed: update the item cache encoder");
static_assert(sizeof(Participant) == 88, "Participant changed: update the item cache encoder");
static_assert(sizeof(IcalItem) == 120, "IcalItem changed: update the item cache encoder");
#endif

/// What makes decoded items valid at all: this binary, libical, Qt, the zone database and
/// the user's zone (floating times are read in it).
QByteArray fingerprint()
{
    // Built once per process from what cannot change while it runs; the local zone is appended on
    // each call instead, since it can change.
    static const QByteArray fixed = [] {
        QByteArray f = "format " + QByteArray::number(formatVersion) + "\nlibical " ICAL_VERSION "\nqt " + qVersion();
        struct stat st;
        // The executable's modification time in nanoseconds, its size and its inode stand for the
        // binary; reinstalling or rebuilding changes at least one, which invalidates every cache.
        // If stat fails the line is simply absent.
        if (::stat("/proc/self/exe", &st) == 0) {
            f += "\nexe " + QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.' + QByteArray::number(qint64(st.st_mtim.tv_nsec))
                + ' ' + QByteArray::number(qint64(st.st_size)) + ' ' + QByteArray::number(quint64(st.st_ino));
        }
        // Only the first line of the zone data file is used, read up to 128 bytes; without the
        // file the line is left out.
        QFile tzdata(QStringLiteral("/usr/share/zoneinfo/tzdata.zi"));
        if (tzdata.open(QIODevice::ReadOnly))
            f += "\ntzdata " + tzdata.readLine(128).trimmed();
        return f;
    }();
    return fixed + "\nzone " + TimeZones::local()->id();
}

// Appends fields to one byte array in host byte order with no padding or tags, so Reader must ask
// for exactly the same sequence of fields.
class Writer {
public:
    QByteArray data;

    void u8(quint8 v) { data.append(char(v)); }
    void i32(qint32 v) { raw(&v, sizeof v); }
    void i64(qint64 v) { raw(&v, sizeof v); }
    void f64(double v) { raw(&v, sizeof v); }
    void bytes(const QByteArray& b)
    {
        // A null array is written as length -1 and an empty one as 0, so the two stay distinct
        // after reading: QByteArray() gives ff ff ff ff, "" gives four zero bytes.
        i32(b.isNull() ? -1 : qint32(b.size()));
        data.append(b);
    }
    void str(const QString& s)
    {
        i32(s.isNull() ? -1 : qint32(s.size()));
        // Raw UTF-16 code units, two bytes each: "ab" takes a 4-byte length plus 4 bytes.
        raw(s.utf16(), size_t(s.size()) * 2);
    }
    void optStr(const std::optional<QString>& s)
    {
        u8(s.has_value());
        if (s)
            str(*s);
    }
    void optF64(const std::optional<double>& v)
    {
        u8(v.has_value());
        if (v)
            f64(*v);
    }
    // A one-byte tag picks the layout: 0 invalid, 1 UTC milliseconds, 2 local date and time of
    // day, 3 milliseconds plus offset seconds, 4 milliseconds plus zone id.
    void dateTime(const QDateTime& t)
    {
        if (!t.isValid()) {
            u8(0);
            return;
        }
        switch (t.timeSpec()) {
        case Qt::UTC:
            u8(1);
            i64(t.toMSecsSinceEpoch());
            break;
        case Qt::LocalTime:
            // Local times keep their wall-clock date (as a Julian day) and milliseconds since
            // midnight, not an instant, so they read back with the same date and time.
            u8(2);
            i64(t.date().toJulianDay());
            i32(t.time().msecsSinceStartOfDay());
            break;
        case Qt::OffsetFromUTC:
            u8(3);
            i64(t.toMSecsSinceEpoch());
            i32(t.offsetFromUtc());
            break;
        case Qt::TimeZone:
            u8(4);
            i64(t.toMSecsSinceEpoch());
            bytes(t.timeZone().id());
            break;
        }
    }

private:
    void raw(const void* p, size_t n) { data.append(static_cast<const char*>(p), qsizetype(n)); }
};

// Bounds-checked mirror of Writer. Any short read or bad length calls fail(), which clears ok and
// jumps to the end, so every later read returns zero or empty; callers check ok() once after a run
// of reads.
class Reader {
public:
    Reader(const char* begin, const char* end)
        : m_p(begin)
        , m_end(end)
    {
    }
    bool ok() const { return m_ok; }
    bool atEnd() const { return m_p == m_end; }

    quint8 u8()
    {
        quint8 v = 0;
        raw(&v, 1);
        return v;
    }
    bool flag() { return u8() != 0; }
    qint32 i32()
    {
        qint32 v = 0;
        raw(&v, sizeof v);
        return v;
    }
    qint64 i64()
    {
        qint64 v = 0;
        raw(&v, sizeof v);
        return v;
    }
    double f64()
    {
        double v = 0;
        raw(&v, sizeof v);
        return v;
    }
    /// A count of list elements; each takes at least one byte, which bounds it.
    qint32 count()
    {
        const qint32 n = i32();
        // Each element needs at least one byte, so a count larger than the bytes left is damage:
        // with 10 bytes left, a count of 1000 fails here instead of driving a long loop or a huge
        // resize.
        if (n < 0 || n > m_end - m_p)
            return fail(), 0;
        return n;
    }
    QByteArray bytes()
    {
        const qint32 n = i32();
        // Length -1 reads back as a null array, matching Writer::bytes.
        if (n == -1)
            return {};
        if (n < 0 || n > m_end - m_p)
            return fail(), QByteArray();
        QByteArray b(m_p, n);
        m_p += n;
        return b;
    }
    QString str()
    {
        const qint32 n = i32();
        if (n == -1)
            return {};
        // The byte length is computed in 64 bits so that a large count cannot overflow before the
        // bounds check.
        if (n < 0 || qint64(n) * 2 > m_end - m_p)
            return fail(), QString();
        QString s(n, Qt::Uninitialized);
        std::memcpy(s.data(), m_p, size_t(n) * 2);
        m_p += qint64(n) * 2;
        return s;
    }
    /// The next `n` bytes, left undecoded.
    QByteArrayView view(qint32 n)
    {
        if (n < 0 || n > m_end - m_p)
            return fail(), QByteArrayView();
        const QByteArrayView v(m_p, n);
        m_p += n;
        return v;
    }
    std::optional<QString> optStr()
    {
        if (!flag())
            return std::nullopt;
        return str();
    }
    std::optional<double> optF64()
    {
        if (!flag())
            return std::nullopt;
        return f64();
    }
    QDateTime dateTime()
    {
        switch (u8()) {
        case 0:
            return {};
        // Tags match Writer::dateTime; any other tag fails the read.
        case 1:
            return QDateTime::fromMSecsSinceEpoch(i64(), Qt::UTC);
        case 2: {
            const QDate d = QDate::fromJulianDay(i64());
            const QTime t = QTime::fromMSecsSinceStartOfDay(i32());
            // Rebuilt in whatever zone is local now; the fingerprint includes the local zone, so
            // it is the zone of the write.
            return QDateTime(d, t, Qt::LocalTime);
        }
        case 3: {
            const qint64 ms = i64();
            return QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, i32());
        }
        case 4: {
            const qint64 ms = i64();
            return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone(bytes()));
        }
        default:
            fail();
            return {};
        }
    }
    // Moving to the end makes every later raw() fail too, so one failure cannot be followed by
    // misaligned reads.
    void fail() { m_ok = false, m_p = m_end; }

private:
    void raw(void* out, size_t n)
    {
        // m_end is never before m_p, since fail() sets them equal, so the difference is safe to
        // compare as size_t.
        if (size_t(m_end - m_p) < n) {
            fail();
            return;
        }
        std::memcpy(out, m_p, n);
        m_p += n;
    }

    const char* m_p;
    const char* m_end;
    bool m_ok = true;
};

// ---- zones ------------------------------------------------------------------------------

enum ZoneTag : quint8 { NoZone = 0, UtcZone = 1, LocalZone = 2, SystemZone = 3 };

/// False for a zone that exists only in its file's VTIMEZONE (such items are not cached).
bool writeZone(Writer& w, const ZonePtr& z, const ZonePtr& local)
{
    // Checked in this order: null, the local zone, UTC, then a system zone by id. Reading maps
    // LocalZone to the local zone of that run.
    if (!z)
        w.u8(NoZone);
    else if (z == local)
        w.u8(LocalZone);
    else if (z == TimeZones::utc())
        w.u8(UtcZone);
    else if (z->isSystemZone()) {
        w.u8(SystemZone);
        w.bytes(z->id());
    } else
        return false;
    return true;
}

// One per cache read, shared by all its items: system zones are looked up once per id, including
// failed lookups, which are kept as null.
struct ZoneLookup {
    ZonePtr local = TimeZones::local();
    QHash<QByteArray, ZonePtr> system;
    QByteArray lastTzid;
    QByteArray lastZoneId;
    ZonePtr lastZone;

    /// A TZID as written; files of one calendar mostly name the same zone, which is shared.
    QByteArray tzid(Reader& r)
    {
        const qint32 n = r.i32();
        if (n == -1)
            return {};
        const QByteArrayView v = r.view(n);
        // When the TZID equals the previous one, its byte array is returned again, so a calendar's
        // many events share one buffer instead of each holding a copy.
        if (lastTzid.isNull() || v != QByteArrayView(lastTzid))
            lastTzid = v.toByteArray();
        return lastTzid;
    }

    ZonePtr read(Reader& r)
    {
        switch (r.u8()) {
        case NoZone:
            return {};
        case UtcZone:
            return TimeZones::utc();
        case LocalZone:
            return local;
        case SystemZone: {
            // Files of one calendar mostly name the same zone: the last one is kept at hand.
            const QByteArrayView id = r.view(r.i32());
            if (lastZone && id == QByteArrayView(lastZoneId))
                return lastZone;
            // A new id is looked up in the zone database once and remembered, even when the lookup
            // gives null.
            auto it = system.constFind(id.toByteArray());
            if (it == system.constEnd())
                it = system.insert(id.toByteArray(), TimeZones::system(id.toByteArray()));
            // The null zone stays remembered, so a later item naming the same id takes the same
            // path and fails too.
            if (!it.value())
                r.fail(); // the zone database no longer knows it: read the file again
            lastZoneId = it.key();
            lastZone = it.value();
            return lastZone;
        }
        default:
            r.fail();
            return {};
        }
    }
};

// ---- the model --------------------------------------------------------------------------

bool writeTime(Writer& w, const IcalTimeValue& v, const ZonePtr& local)
{
    // Four flags packed into one byte: bit 0 isDate, bit 1 isUtc, bit 2 isFloating, bit 3 valid; a
    // valid date-only value gives 1|8 = 9. The result is writeZone's, false for a zone known only
    // from its file.
    w.i64(v.local);
    w.u8(quint8(v.isDate) | quint8(v.isUtc) << 1 | quint8(v.isFloating) << 2 | quint8(v.valid) << 3);
    w.bytes(v.tzid);
    return writeZone(w, v.zone, local);
}

IcalTimeValue readTime(Reader& r, ZoneLookup& zones)
{
    IcalTimeValue v;
    v.local = r.i64();
    const quint8 flags = r.u8();
    v.isDate = flags & 1;
    v.isUtc = flags & 2;
    v.isFloating = flags & 4;
    v.valid = flags & 8;
    v.tzid = zones.tzid(r);
    v.zone = zones.read(r);
    return v;
}

void writeRule(Writer& w, const RecurrenceRule& rule)
{
    // The five integer lists follow the weekday pairs, each as a count then its values, in the
    // fixed order readRule repeats.
    w.u8(quint8(rule.frequency));
    w.i32(rule.interval);
    w.dateTime(rule.recurrenceEnd.endDate);
    w.i32(rule.recurrenceEnd.occurrenceCount);
    w.i32(rule.firstDayOfTheWeek);
    w.i32(qint32(rule.daysOfTheWeek.size()));
    for (const RecurrenceRule::DayOfWeek& d : rule.daysOfTheWeek) {
        w.i32(d.dayOfTheWeek);
        w.i32(d.weekNumber);
    }
    for (const QList<int>* list : {&rule.daysOfTheMonth, &rule.daysOfTheYear, &rule.weeksOfTheYear, &rule.monthsOfTheYear,
                                   &rule.setPositions}) {
        w.i32(qint32(list->size()));
        for (int n : *list)
            w.i32(n);
    }
}

RecurrenceRule readRule(Reader& r)
{
    RecurrenceRule rule;
    const quint8 frequency = r.u8();
    // Bytes above Yearly fail the read; the value is still cast, but the failed reader discards
    // the whole item.
    if (frequency > quint8(RecurrenceRule::Frequency::Yearly))
        r.fail();
    rule.frequency = RecurrenceRule::Frequency(frequency);
    rule.interval = r.i32();
    rule.recurrenceEnd.endDate = r.dateTime();
    rule.recurrenceEnd.occurrenceCount = r.i32();
    rule.firstDayOfTheWeek = r.i32();
    // The loop also stops as soon as the reader fails, and count() has already bounded n by the
    // bytes left.
    for (qint32 n = r.count(); n > 0 && r.ok(); --n) {
        RecurrenceRule::DayOfWeek d;
        d.dayOfTheWeek = r.i32();
        d.weekNumber = r.i32();
        rule.daysOfTheWeek.append(d);
    }
    for (QList<int>* list : {&rule.daysOfTheMonth, &rule.daysOfTheYear, &rule.weeksOfTheYear, &rule.monthsOfTheYear,
                             &rule.setPositions}) {
        for (qint32 n = r.count(); n > 0 && r.ok(); --n)
            list->append(r.i32());
    }
    return rule;
}

void writeParticipant(Writer& w, const Participant& p)
{
    w.str(p.name);
    w.str(p.emailAddress);
    w.str(p.uuid);
    w.u8(quint8(p.participantStatus));
    w.u8(quint8(p.role));
    w.u8(p.isCurrentUser);
}

Participant readParticipant(Reader& r)
{
    Participant p;
    p.name = r.str();
    p.emailAddress = r.str();
    p.uuid = r.str();
    const quint8 status = r.u8();
    const quint8 role = r.u8();
    // Both enums are range-checked against their last values, as the frequency is in readRule.
    if (status > quint8(Participant::Status::InProcess) || role > quint8(Participant::Role::NonParticipant))
        r.fail();
    p.participantStatus = Participant::Status(status);
    p.role = Participant::Role(role);
    p.isCurrentUser = r.flag();
    return p;
}

/// False when the event holds something the cache cannot restore exactly.
bool writeEvent(Writer& w, const Event& e)
{
    // A calendar or store reference is not part of the encoding, and a non-empty invalid URL would
    // not read back as the same value; such events make the whole item uncached.
    if (e.calendar || e.storeRef || (!e.URL.isEmpty() && !e.URL.isValid()))
        return false;
    w.optStr(e.title);
    w.dateTime(e.startDate);
    w.dateTime(e.endDate);
    w.u8(e.isAllDay);
    w.optStr(e.notes);
    w.optStr(e.location);
    w.u8(e.structuredLocation.has_value());
    if (e.structuredLocation) {
        w.str(e.structuredLocation->title);
        w.optF64(e.structuredLocation->latitude);
        w.optF64(e.structuredLocation->longitude);
    }
    // An empty URL is written as a null array; readEvent leaves the URL default when it reads
    // empty bytes.
    w.bytes(e.URL.isEmpty() ? QByteArray() : e.URL.toEncoded());
    w.i32(qint32(e.availability));
    w.i32(qint32(e.alarms.size()));
    for (const Alarm& a : e.alarms) {
        // An optional offset is written as a flag plus a value, 0 when absent, so the layout does
        // not depend on the flag.
        w.u8(a.relativeOffset.has_value());
        w.i64(a.relativeOffset.value_or(0));
        w.u8(a.relatedToEnd);
        w.dateTime(a.absoluteDate);
        w.str(a.action);
        w.u8(a.isPlaceholder);
        w.i64(a.offsetDays);
        w.u8(a.endOffset.has_value());
        w.i64(a.endOffset.value_or(0));
        w.i32(a.repeatCount);
        w.i64(a.repeatInterval);
    }
    w.i32(qint32(e.recurrenceRules.size()));
    for (const RecurrenceRule& rule : e.recurrenceRules)
        writeRule(w, rule);
    w.i32(qint32(e.attendees.size()));
    for (const Participant& p : e.attendees)
        writeParticipant(w, p);
    w.u8(e.organizer.has_value());
    if (e.organizer)
        writeParticipant(w, *e.organizer);
    w.u8(quint8(e.status));
    w.u8(e.isDetached);
    w.dateTime(e.occurrenceDate);
    w.str(e.birthdayContactIdentifier);
    w.str(e.eventIdentifier);
    w.str(e.calendarItemIdentifier);
    w.dateTime(e.creationDate);
    w.dateTime(e.lastModifiedDate);
    w.bytes(e.timeZone);
    return true;
}

// Must read exactly what writeEvent writes, in the same order; decodeEvent then demands that
// nothing is left over.
void readEvent(Reader& r, Event& e)
{
    e.title = r.optStr();
    e.startDate = r.dateTime();
    e.endDate = r.dateTime();
    e.isAllDay = r.flag();
    e.notes = r.optStr();
    e.location = r.optStr();
    if (r.flag()) {
        StructuredLocation loc;
        loc.title = r.str();
        loc.latitude = r.optF64();
        loc.longitude = r.optF64();
        e.structuredLocation = loc;
    }
    const QByteArray url = r.bytes();
    if (!url.isEmpty())
        e.URL = QUrl::fromEncoded(url);
    const qint32 availability = r.i32();
    // Availability outside NotSupported..Unavailable is damage.
    if (availability < qint32(Event::Availability::NotSupported) || availability > qint32(Event::Availability::Unavailable))
        r.fail();
    e.availability = Event::Availability(availability);
    for (qint32 n = r.count(); n > 0 && r.ok(); --n) {
        Alarm a;
        const bool relative = r.flag();
        // The offset is read even when the flag is clear, because the writer always writes one.
        const qint64 offset = r.i64();
        if (relative)
            a.relativeOffset = offset;
        a.relatedToEnd = r.flag();
        a.absoluteDate = r.dateTime();
        a.action = r.str();
        a.isPlaceholder = r.flag();
        a.offsetDays = r.i64();
        const bool fromEnd = r.flag();
        const qint64 endOffset = r.i64();
        if (fromEnd)
            a.endOffset = endOffset;
        a.repeatCount = r.i32();
        a.repeatInterval = r.i64();
        e.alarms.append(a);
    }
    for (qint32 n = r.count(); n > 0 && r.ok(); --n)
        e.recurrenceRules.append(readRule(r));
    for (qint32 n = r.count(); n > 0 && r.ok(); --n)
        e.attendees.append(readParticipant(r));
    if (r.flag())
        e.organizer = readParticipant(r);
    const quint8 status = r.u8();
    if (status > quint8(Event::Status::Canceled))
        r.fail();
    e.status = Event::Status(status);
    e.isDetached = r.flag();
    e.occurrenceDate = r.dateTime();
    e.birthdayContactIdentifier = r.str();
    e.eventIdentifier = r.str();
    e.calendarItemIdentifier = r.str();
    e.creationDate = r.dateTime();
    e.lastModifiedDate = r.dateTime();
    e.timeZone = r.bytes();
}

/// The fields of a cached event, when first asked for. The cache file passed its checksum
/// when it was read; should the fields still not decode, the event shows no fields rather
/// than wrong ones.
Event decodeEvent(QByteArrayView encoded)
{
    Reader r(encoded.data(), encoded.data() + encoded.size());
    Event e;
    readEvent(r, e);
    // Leftover bytes also mean the layouts disagree, so both checks return an empty event.
    if (!r.ok() || !r.atEnd()) {
        qCWarning(lcStore) << "A cached event could not be decoded";
        return Event();
    }
    return e;
}

// False when any zone or event of the item cannot be encoded; write then truncates the item's
// partial bytes.
bool writeItem(Writer& w, const IcalItem& item, const ZonePtr& local)
{
    w.str(item.fileName);
    w.i64(item.stamp.mtimeNs);
    w.i64(qint64(item.stamp.inode));
    w.i64(item.stamp.size);
    w.u8(item.readOnly);
    if (!writeZone(w, item.floatingZone, local))
        return false;
    w.i32(qint32(item.components.size()));
    for (const IcalComponentData& c : item.components) {
        w.i32(c.componentIndex);
        w.bytes(c.uid);
        // The event fields are length-prefixed so that reading can leave them encoded. Fields
        // still in another form (the text the quick reader kept) are decoded for the cache
        // without keeping them in memory: the cache is written on its own thread, and showing
        // an event from it is then cheap.
        const std::optional<QByteArrayView> encoded = c.fields->encoded();
        // Fields already held in this cache's encoding, recognised by their decoder, are copied as
        // they are; anything else is decoded, or taken from the prototype, and encoded again.
        if (encoded && c.fields->decoder() == &decodeEvent) {
            w.i32(qint32(encoded->size()));
            w.data.append(*encoded);
        } else {
            // A zero length is written first and replaced once the event is written: with lengthAt
            // 100 and a 60-byte event, the data grows to 164 and the length is 164 - 100 - 4 = 60.
            const qsizetype lengthAt = w.data.size();
            w.i32(0);
            if (!writeEvent(w, encoded ? c.fields->decoder()(*encoded) : c.prototype()))
                return false;
            const qint32 length = qint32(w.data.size() - lengthAt - 4);
            std::memcpy(w.data.data() + lengthAt, &length, sizeof length);
        }
        if (!writeTime(w, c.dtstart, local))
            return false;
        w.i64(c.duration.days);
        w.i64(c.duration.secs);
        w.i32(c.durationDays);
        // Bit 0 isAllDay, bit 1 hasRecurrenceId, bit 2 cancelled; readItem unpacks the same bits.
        w.u8(quint8(c.isAllDay) | quint8(c.hasRecurrenceId) << 1 | quint8(c.cancelled) << 2);
        if (!writeTime(w, c.recurrenceId, local))
            return false;
        w.i32(qint32(c.rules.size()));
        for (const IcalRule& rule : c.rules) {
            w.bytes(rule.text);
            writeRule(w, rule.model);
            w.u8(rule.representable);
        }
        w.i32(qint32(c.rdates.size()));
        for (const IcalRdate& rd : c.rdates) {
            if (!writeTime(w, rd.start, local))
                return false;
            w.u8(quint8(rd.length));
            // The end time is written only for Length::End, and readItem reads it only then.
            if (rd.length == IcalRdate::Length::End && !writeTime(w, rd.end, local))
                return false;
            w.i64(rd.duration.days);
            w.i64(rd.duration.secs);
        }
        w.i32(qint32(c.exdates.size()));
        for (const IcalTimeValue& v : c.exdates)
            if (!writeTime(w, v, local))
                return false;
    }
    return true;
}

// The path is not stored: it is rebuilt from the folder being read and the file name, so the item
// cannot point outside that folder.
IcalItemPtr readItem(Reader& r, const QString& calendarFolder, ZoneLookup& zones)
{
    auto item = std::make_shared<IcalItem>();
    item->fileName = r.str();
    item->path = calendarFolder + QLatin1Char('/') + item->fileName;
    item->stamp.mtimeNs = r.i64();
    item->stamp.inode = quint64(r.i64());
    item->stamp.size = r.i64();
    item->readOnly = r.flag();
    item->floatingZone = zones.read(r);
    const qint32 components = r.count();
    // The count is bounded by the bytes left, and the loop stops at the first failure, leaving the
    // rest default; a failed reader discards the item anyway.
    item->components.resize(size_t(components));
    for (IcalComponentData& c : item->components) {
        if (!r.ok())
            break;
        c.componentIndex = r.i32();
        c.uid = r.bytes();
        // The encoded fields' length goes through count(), so a damaged length fails instead of
        // reading past the data.
        const QByteArrayView encoded = r.view(r.count());
        if (r.ok()) {
            // Each event keeps its own encoded fields, not the whole file: the rest of the file
            // (the decoded index) would otherwise stay in memory for as long as the store.
            QByteArray own = encoded.toByteArray();
            const QByteArrayView ownView(own);
            // The decoder stored with the fields is what writeItem compares, so a later write can
            // copy these bytes unchanged.
            c.fields = std::make_shared<const LazyEvent>(std::move(own), ownView, &decodeEvent);
        }
        c.dtstart = readTime(r, zones);
        c.duration.days = r.i64();
        c.duration.secs = r.i64();
        c.durationDays = r.i32();
        const quint8 flags = r.u8();
        c.isAllDay = flags & 1;
        c.hasRecurrenceId = flags & 2;
        c.cancelled = flags & 4;
        c.recurrenceId = readTime(r, zones);
        for (qint32 n = r.count(); n > 0 && r.ok(); --n) {
            IcalRule rule;
            rule.text = r.bytes();
            rule.model = readRule(r);
            rule.representable = r.flag();
            c.rules.push_back(std::move(rule));
        }
        for (qint32 n = r.count(); n > 0 && r.ok(); --n) {
            IcalRdate rd;
            rd.start = readTime(r, zones);
            const quint8 length = r.u8();
            if (length > quint8(IcalRdate::Length::Duration))
                r.fail();
            rd.length = IcalRdate::Length(length);
            if (rd.length == IcalRdate::Length::End)
                rd.end = readTime(r, zones);
            rd.duration.days = r.i64();
            rd.duration.secs = r.i64();
            c.rdates.push_back(std::move(rd));
        }
        for (qint32 n = r.count(); n > 0 && r.ok(); --n)
            c.exdates.push_back(readTime(r, zones));
    }
    // A file name must be non-empty and contain no slash, so the rebuilt path stays inside the
    // folder; every item must also have a floating zone.
    if (item->fileName.isEmpty() || item->fileName.contains(QLatin1Char('/')) || !item->floatingZone)
        r.fail();
    // A null result means the reader has failed; readContents then stops and drops the whole
    // cache.
    return r.ok() ? item : IcalItemPtr();
}

/// A checksum that finds truncated or damaged cache files (not an authenticity check: the
/// file is the user's own). Stable across runs, unlike qHash, and fast on megabytes.
quint64 payloadHash(QByteArrayView payload)
{
    // Four independent lanes so the multiplications overlap.
    constexpr quint64 prime = 0x9E3779B97F4A7C15ULL;
    // The payload size seeds the first lane, so payloads of different lengths start from different
    // states.
    quint64 lane[4] = {quint64(payload.size()), prime, prime * 3, prime * 5};
    const char* p = payload.data();
    qsizetype n = payload.size();
    // Whole 32-byte blocks go through the lanes, 8 bytes each; the remaining 0 to 31 bytes are
    // folded in one at a time. A 70-byte payload takes two blocks, then 6 single bytes.
    for (; n >= 32; p += 32, n -= 32) {
        for (int i = 0; i < 4; ++i) {
            quint64 word;
            std::memcpy(&word, p + 8 * i, 8);
            lane[i] = (lane[i] ^ word) * prime;
            // Shifting the high bits down mixes them into the low bits that the next
            // multiplication spreads again.
            lane[i] ^= lane[i] >> 29;
        }
    }
    quint64 h = lane[0] ^ (lane[1] * 7) ^ (lane[2] * 11) ^ (lane[3] * 13);
    for (; n > 0; ++p, --n)
        h = (h ^ quint8(*p)) * prime;
    // The final fold mixes the high half into the low half.
    return h ^ (h >> 32);
}

} // namespace

namespace ItemCache {

QString defaultFolder()
{
    // XDG_CACHE_HOME when set and non-empty, otherwise .cache in the home folder.
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.cache");
    return base + QStringLiteral("/quillora/store");
}

QString fileFor(const QString& cacheFolder, const QString& calendarFolder)
{
    // The hex SHA-1 of the folder path gives a fixed 40-character name for any path; the header
    // also stores the folder, which readContents compares, so two folders cannot share a cache.
    const QByteArray key = QCryptographicHash::hash(calendarFolder.toUtf8(), QCryptographicHash::Sha1).toHex();
    return cacheFolder + QLatin1Char('/') + QString::fromLatin1(key) + QStringLiteral(".items");
}

Contents readContents(const QString& cacheFolder, const QString& calendarFolder)
{
    Contents contents;
    QFile file(fileFor(cacheFolder, calendarFolder));
    // The size is checked before reading everything into memory; a missing file fails to open and
    // gives empty Contents.
    if (file.size() > maxCacheFileSize || !file.open(QIODevice::ReadOnly))
        return contents;
    const QByteArray data = file.readAll();
    Reader header(data.constData(), data.constData() + data.size());
    const quint32 magic = quint32(header.i32());
    const quint32 format = quint32(header.i32());
    const QByteArray print = header.bytes();
    const QString folder = header.str();
    const qint64 hash = header.i64();
    const qint64 payloadSize = header.i64();
    if (!header.ok() || magic != fileMagic || format != formatVersion || folder != calendarFolder || print != fingerprint())
        return contents; // another build, zone or folder: parse the files again
    // The payload is taken to be the last payloadSize bytes of the file; a size larger than the
    // file makes headerSize negative and the file is ignored.
    const qsizetype headerSize = data.size() - payloadSize;
    if (payloadSize < 0 || headerSize < 0 || qint64(payloadHash(QByteArrayView(data).sliced(headerSize))) != hash) {
        qCInfo(lcStore).noquote() << "Ignoring a damaged calendar cache:" << file.fileName();
        return contents;
    }

    Reader r(data.constData() + headerSize, data.constData() + data.size());
    ZoneLookup zones;
    const qint32 count = r.count();
    contents.items.reserve(count);
    contents.itemsByName.reserve(size_t(count));
    // A null item means the reader has failed, so the loop ends and the check below drops
    // everything.
    for (qint32 i = 0; i < count && r.ok(); ++i) {
        IcalItemPtr item = readItem(r, calendarFolder, zones);
        if (!item)
            continue;
        // Written in name order; anything else is a damaged file.
        if (!contents.itemsByName.empty() && !(contents.itemsByName.back()->fileName < item->fileName))
            r.fail();
        contents.items.insert(item->fileName, item);
        contents.itemsByName.push_back(std::move(item));
    }
    // The listing stamp and the names without items follow the items; zeros and no names mean no
    // listing was kept.
    contents.listedAt.ctimeNs = r.i64();
    contents.listedAt.mtimeNs = r.i64();
    contents.listedAt.inode = quint64(r.i64());
    for (qint32 n = r.count(); n > 0 && r.ok(); --n)
        contents.otherNames.append(r.str());
    if (!r.ok() || !r.atEnd()) {
        qCInfo(lcStore).noquote() << "Ignoring a damaged calendar cache:" << file.fileName();
        // A damaged file gives empty Contents, never the part read before the damage.
        return {};
    }
    return contents;
}

QHash<QString, IcalItemPtr> read(const QString& cacheFolder, const QString& calendarFolder)
{
    // Only the items; the listing stamp and other names are dropped.
    return readContents(cacheFolder, calendarFolder).items;
}

bool write(const QString& cacheFolder, const QString& calendarFolder, const QList<IcalItemPtr>& items,
           const QStringList& listedNames, const ListingStamp& listedAt)
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // Now minus two seconds, in nanoseconds: at 1000.5 s, recent is 998.5 s, so a file modified at
    // 999 s is left out and is cached by a later write.
    const qint64 recent = qint64(now.tv_sec) * 1000000000LL + now.tv_nsec - racyWindowNs;
    const ZonePtr local = TimeZones::local();

    Writer payload;
    // The count is written later at this offset, once the skipped items are known.
    payload.i32(0); // the count, filled in below
    qint32 count = 0;
    QSet<QString> written;
    // In name order, the order the store keeps them in: reading needs no sort.
    QList<IcalItemPtr> byName = items;
    // Null pointers are dropped before the sort dereferences them.
    byName.removeAll(IcalItemPtr());
    std::sort(byName.begin(), byName.end(), [](const IcalItemPtr& a, const IcalItemPtr& b) { return a->fileName < b->fileName; });
    for (const IcalItemPtr& item : std::as_const(byName)) {
        if (item->stamp.mtimeNs > recent)
            continue;
        // Where this item starts, so a failed encoding can be cut off and the payload stays
        // aligned.
        const qsizetype mark = payload.data.size();
        if (writeItem(payload, *item, local)) {
            ++count;
            written.insert(item->fileName);
        } else {
            payload.data.truncate(mark);
        }
    }
    std::memcpy(payload.data.data(), &count, sizeof count);
    // The list of names, for starting without listing the folder while it is unchanged; not
    // when the folder changed within the same timestamp tick as could be seen again.
    const bool keepListing = !listedAt.isNull() && listedAt.ctimeNs <= recent && listedAt.mtimeNs <= recent;
    payload.i64(keepListing ? listedAt.ctimeNs : 0);
    payload.i64(keepListing ? listedAt.mtimeNs : 0);
    payload.i64(keepListing ? qint64(listedAt.inode) : 0);
    QStringList others;
    if (keepListing)
        for (const QString& name : listedNames)
            if (!written.contains(name))
                others.append(name);
    payload.i32(qint32(others.size()));
    for (const QString& name : others)
        payload.str(name);

    // The header is built after the payload because it carries the payload's checksum and size.
    Writer header;
    header.i32(qint32(fileMagic));
    header.i32(qint32(formatVersion));
    header.bytes(fingerprint());
    header.str(calendarFolder);
    header.i64(qint64(payloadHash(payload.data)));
    header.i64(payload.data.size());

    // The cache holds calendar contents: only the user may read it.
    if (!QDir().mkpath(cacheFolder))
        return false;
    // The cache folder is limited to its owner; the file gets owner read and write below.
    QFile::setPermissions(cacheFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    AtomicFileWriter writer(fileFor(cacheFolder, calendarFolder));
    writer.setPermissions(S_IRUSR | S_IWUSR);
    // Commit runs only when staging reports no error; an error from either is logged and gives
    // false.
    std::optional<FileWriteError> e = writer.stage({header.data, payload.data});
    if (!e)
        e = writer.commit();
    if (e) {
        // The calendar itself is unharmed: the next start reads its files instead.
        qCInfo(lcStore).noquote() << "The calendar cache was not saved:" << e->message();
        return false;
    }
    return true;
}

} // namespace ItemCache
