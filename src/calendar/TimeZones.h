#pragma once

#include <QByteArray>
#include <QDate>
#include <QTimeZone>
#include <memory>

struct icalcomponent_impl;

/// A time zone as the store uses it: offsets at UTC instants, and wall-clock time to UTC
/// with the RFC 5545 rules for gaps and repeated hours. Immutable and safe to share between
/// threads.
class Zone {
public:
    virtual ~Zone() = default;
    /// Offset from UTC in seconds at a UTC instant.
    virtual int offsetAtUtc(qint64 utcSecs) const = 0;
    /// The IANA identifier when there is one, else the TZID as written.
    QByteArray id() const { return m_id; }
    /// True when `id()` names a zone of the system database.
    bool isSystemZone() const { return m_system; }

    /// Wall-clock seconds (a local date and time counted as if it were UTC) to a UTC instant.
    /// A time in a spring-forward gap is read with the offset before the gap; a repeated hour
    /// resolves to its first occurrence.
    qint64 toUtc(qint64 localSecs) const;
    qint64 toLocal(qint64 utcSecs) const { return utcSecs + offsetAtUtc(utcSecs); }

protected:
    QByteArray m_id;
    bool m_system = false;
};
using ZonePtr = std::shared_ptr<const Zone>;

/// Where zones come from: the system zoneinfo for IANA names (also behind vendor prefixes
/// such as "/freeassociation.sourceforge.net/"), the CLDR map for Windows names, a file's
/// own VTIMEZONE for custom names, and the user's zone for everything else.
namespace TimeZones {
/// The user's zone (floating times and all-day dates are read in it).
ZonePtr local();
ZonePtr utc();
/// A system zone by IANA id; null when the system does not know it.
ZonePtr system(const QByteArray& ianaId);
/// Maps a TZID to an IANA id (strips vendor prefixes, maps Windows names); empty when none.
QByteArray ianaIdFor(const QByteArray& tzid);
/// False for a VTIMEZONE whose changes repeat more often than monthly: no real zone does, and
/// expanding it would take without end. Such a zone is read as if the file did not define it.
bool isUsableVtimezone(icalcomponent_impl* vtimezone);
/// Resolves a TZID written in a file. `vtimezone` is the file's VTIMEZONE of that TZID, or
/// null. Returns null only when `tzid` is empty.
ZonePtr resolve(const QByteArray& tzid, icalcomponent_impl* vtimezone);
/// The VTIMEZONE text for an IANA zone (TZID = the IANA name), for writing; empty if unknown.
QByteArray vtimezoneText(const QByteArray& ianaId, int fromYear);

/// Wall-clock helpers: seconds since 1970-01-01T00:00 of a local date and time.
inline qint64 localSecs(const QDate& d, int secsOfDay)
{
    return (d.toJulianDay() - 2440588) * 86400 + secsOfDay;
}
inline QDate dateOfLocalSecs(qint64 s)
{
    qint64 days = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
    return QDate::fromJulianDay(days + 2440588);
}
} // namespace TimeZones
