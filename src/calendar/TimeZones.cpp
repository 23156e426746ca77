#include "calendar/TimeZones.h"

#include "calendar/LibicalLock.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <algorithm>
#include <cstdlib>
#include <libical/ical.h>
#include <mutex>
#include <vector>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

namespace {

/// A zone of the system database. Offsets between 1900 and 2200 come from a table of its
/// transitions, made on first use: every time value read and every occurrence expanded asks
/// for several offsets, and asking QTimeZone each time costs a QDateTime and a search.
class SystemZone final : public Zone {
public:
    SystemZone(QTimeZone tz, QByteArray id)
        : m_tz(std::move(tz))
    {
        m_id = std::move(id);
        m_system = true;
    }
    int offsetAtUtc(qint64 utcSecs) const override
    {
        std::call_once(m_tableMade, [this] { makeTable(); });
        if (utcSecs < tableStart || utcSecs >= tableEnd)
            return m_tz.offsetFromUtc(QDateTime::fromSecsSinceEpoch(utcSecs, Qt::UTC));
        const auto after = std::upper_bound(m_transitions.begin(), m_transitions.end(), utcSecs);
        return after == m_transitions.begin() ? m_initialOffset : m_offsets[size_t(after - m_transitions.begin() - 1)];
    }

private:
    static constexpr qint64 tableStart = -2208988800LL; // 1900-01-01T00:00Z
    static constexpr qint64 tableEnd = 7258118400LL;    // 2200-01-01T00:00Z

    void makeTable() const
    {
        const QDateTime from = QDateTime::fromSecsSinceEpoch(tableStart, Qt::UTC);
        m_initialOffset = m_tz.offsetFromUtc(from);
        auto add = [this](const QTimeZone::OffsetData& t) {
            const qint64 at = t.atUtc.toSecsSinceEpoch();
            if (at > tableStart && at < tableEnd && (m_transitions.empty() || at > m_transitions.back())) {
                m_transitions.push_back(at);
                m_offsets.push_back(t.offsetFromUtc);
            }
        };
        const QDateTime to = QDateTime::fromSecsSinceEpoch(tableEnd, Qt::UTC);
        for (const QTimeZone::OffsetData& t : m_tz.transitions(from, to))
            add(t);
        // The list stops where the database's explicit transitions end (around 2037); the
        // zone's rule for later years is reached one transition at a time.
        // (Asked from one second past the last one: Qt finds nothing when asked exactly there.)
        QDateTime after = m_transitions.empty() ? from : QDateTime::fromSecsSinceEpoch(m_transitions.back(), Qt::UTC);
        for (;;) {
            const QTimeZone::OffsetData t = m_tz.nextTransition(after.addSecs(1));
            if (!t.atUtc.isValid() || t.atUtc >= to || t.atUtc <= after)
                break;
            add(t);
            after = t.atUtc;
        }
    }

    QTimeZone m_tz;
    mutable std::once_flag m_tableMade;
    mutable int m_initialOffset = 0;
    mutable std::vector<qint64> m_transitions; ///< UTC instants, ascending
    mutable std::vector<int> m_offsets;        ///< offset from each transition on
};

class FixedZone final : public Zone {
public:
    explicit FixedZone(int offset, QByteArray id)
        : m_offset(offset)
    {
        m_id = std::move(id);
    }
    int offsetAtUtc(qint64) const override { return m_offset; }

private:
    int m_offset;
};

/// A zone defined only by a file's VTIMEZONE (Windows or custom names). libical's zone
/// objects cache their expansion lazily, so every use goes through the libical lock.
class VTimezoneZone final : public Zone {
public:
    VTimezoneZone(icaltimezone* zone, QByteArray id)
        : m_zone(zone)
    {
        m_id = std::move(id);
    }
    ~VTimezoneZone() override
    {
        LibicalLock lock;
        icaltimezone_free(m_zone, 1);
    }
    int offsetAtUtc(qint64 utcSecs) const override
    {
        LibicalLock lock;
        icaltimetype tt = icaltime_from_timet_with_zone(static_cast<time_t>(utcSecs), 0, icaltimezone_get_utc_timezone());
        int isDst = 0;
        return icaltimezone_get_utc_offset_of_utc_time(m_zone, &tt, &isDst);
    }

private:
    icaltimezone* m_zone;
};

struct Registry {
    QMutex mutex;
    QHash<QByteArray, ZonePtr> system;
    QHash<QByteArray, ZonePtr> custom; // keyed by TZID + VTIMEZONE text
    ZonePtr local;
    QByteArray localId;
};

Registry& registry()
{
    static Registry r;
    return r;
}

bool isIana(const QByteArray& id)
{
    if (id.isEmpty())
        return false;
    // Asked for every time value read; the answers are kept, and each reading thread
    // remembers its last one (files name the same zone over and over).
    thread_local QByteArray lastId;
    thread_local bool lastAnswer = false;
    if (id == lastId)
        return lastAnswer;
    static QMutex mutex;
    static QHash<QByteArray, bool> known;
    QMutexLocker lock(&mutex);
    auto it = known.constFind(id);
    const bool available = it != known.constEnd() ? it.value() : QTimeZone::isTimeZoneIdAvailable(id);
    if (it == known.constEnd() && known.size() < 4096)
        known.insert(id, available);
    lastId = id;
    lastAnswer = available;
    return available;
}

QByteArray utf8(const icu::UnicodeString& s)
{
    std::string out;
    s.toUTF8String(out);
    return QByteArray::fromStdString(out);
}

/// The zone a backward-compatible name ("US/Eastern", "Asia/Calcutta", "Europe/Kiev") stands
/// for, as the zone database resolves it: the system zoneinfo keeps such names as links, and
/// ICU lists the names of each zone. Empty when neither knows the name as another's.
QByteArray linkTarget(const QByteArray& id)
{
    if (id.isEmpty() || id.startsWith('/') || id.contains("..") || id.contains('\\'))
        return {};
    const QString dir = qEnvironmentVariableIsEmpty("TZDIR") ? QStringLiteral("/usr/share/zoneinfo") : qEnvironmentVariable("TZDIR");
    const QFileInfo link(dir + QLatin1Char('/') + QString::fromUtf8(id));
    if (link.isSymLink()) {
        const QString root = QFileInfo(dir).canonicalFilePath() + QLatin1Char('/');
        const QString target = link.canonicalFilePath();
        if (target.startsWith(root)) {
            const QByteArray name = target.mid(root.size()).toUtf8();
            if (isIana(name))
                return name;
        }
    }
    // ICU's preferred name first (it keeps some old names as preferred), then the other names
    // of the same zone, region/city names before the rest.
    const icu::UnicodeString uid = icu::UnicodeString::fromUTF8(icu::StringPiece(id.constData(), int(id.size())));
    icu::UnicodeString canonical;
    UErrorCode status = U_ZERO_ERROR;
    icu::TimeZone::getCanonicalID(uid, canonical, status);
    if (U_FAILURE(status) || canonical.isEmpty())
        return {};
    QList<QByteArray> names{utf8(canonical)};
    const int32_t count = icu::TimeZone::countEquivalentIDs(canonical);
    for (int32_t i = 0; i < count; ++i)
        names.append(utf8(icu::TimeZone::getEquivalentID(canonical, i)));
    std::stable_partition(names.begin() + 1, names.end(), [](const QByteArray& n) { return n.contains('/') && !n.startsWith("Etc/"); });
    for (const QByteArray& name : names)
        if (name != id && isIana(name))
            return name;
    return {};
}

/// What a TZID that is not a system zone id stands for: a system zone id, found through the
/// zone database's links (also behind a vendor prefix) or through the Windows-name map.
struct OtherName {
    QByteArray ianaId;
    bool isWindowsName = false; ///< found through the Windows-name map
};

OtherName lookUpOtherName(const QByteArray& tzid)
{
    // Vendor prefixes: "/freeassociation.sourceforge.net/Europe/Berlin",
    // "/mozilla.org/20050126_1/Europe/Berlin", "/citadel.org/20190914_1/Europe/Berlin".
    if (tzid.startsWith('/')) {
        int pos = 0;
        while ((pos = tzid.indexOf('/', pos + 1)) > 0) {
            const QByteArray tail = tzid.mid(pos + 1);
            if (!tail.contains('/'))
                continue;
            if (isIana(tail))
                return {tail};
            if (QByteArray target = linkTarget(tail); !target.isEmpty())
                return {target};
        }
        return {};
    }
    // Backward-compatible names, as the zone database links them.
    if (QByteArray target = linkTarget(tzid); !target.isEmpty())
        return {target};
    // Windows names ("W. Europe Standard Time"), through the CLDR map ICU carries.
    icu::UnicodeString win = icu::UnicodeString::fromUTF8(icu::StringPiece(tzid.constData(), int(tzid.size())));
    icu::UnicodeString iana;
    UErrorCode status = U_ZERO_ERROR;
    icu::TimeZone::getIDForWindowsID(win, nullptr, iana, status);
    if (U_SUCCESS(status) && iana.length() > 0) {
        const QByteArray id = utf8(iana);
        if (isIana(id))
            return {id, true};
        if (QByteArray target = linkTarget(id); !target.isEmpty())
            return {target, true};
    }
    return {};
}

/// `lookUpOtherName`, with the answers kept: files name the same few zones over and over.
OtherName otherName(const QByteArray& tzid)
{
    static QMutex mutex;
    static QHash<QByteArray, OtherName> known;
    {
        QMutexLocker lock(&mutex);
        auto it = known.constFind(tzid);
        if (it != known.constEnd())
            return it.value();
    }
    const OtherName answer = lookUpOtherName(tzid);
    QMutexLocker lock(&mutex);
    if (known.size() < 4096)
        known.insert(tzid, answer);
    return answer;
}

} // namespace

qint64 Zone::toUtc(qint64 localSecs) const
{
    const int early = offsetAtUtc(localSecs - 14 * 3600);
    const int late = offsetAtUtc(localSecs + 14 * 3600);
    const qint64 a = localSecs - early;
    const qint64 b = localSecs - late;
    const bool aValid = offsetAtUtc(a) == early;
    const bool bValid = offsetAtUtc(b) == late;
    if (aValid && bValid)
        return std::min(a, b); // repeated hour: the first one
    if (aValid)
        return a;
    if (bValid)
        return b;
    return a; // in a gap: the offset before it
}

std::recursive_mutex& libicalMutex()
{
    static std::recursive_mutex m;
    return m;
}

namespace TimeZones {

static ZonePtr lookUpLocal()
{
    Registry& r = registry();
    const QByteArray id = QTimeZone::systemTimeZoneId();
    QMutexLocker lock(&r.mutex);
    if (!r.local || r.localId != id) {
        r.localId = id;
        QTimeZone tz = QTimeZone::systemTimeZone();
        r.local = std::make_shared<SystemZone>(tz.isValid() ? tz : QTimeZone::utc(), id);
    }
    return r.local;
}

ZonePtr local()
{
    // Asked for every file read and every all-day span; finding the system zone costs a file
    // lookup when TZ is unset. Each thread re-checks once a second, and at once when TZ changes.
    thread_local ZonePtr cached;
    thread_local QByteArray cachedTz;
    thread_local qint64 checkedAt = 0;
    const qint64 now = QDeadlineTimer::current().deadline();
    const char* tz = std::getenv("TZ");
    if (cached && now - checkedAt < 1000 && cachedTz == (tz ? tz : ""))
        return cached;
    cachedTz = tz ? tz : "";
    checkedAt = now;
    cached = lookUpLocal();
    return cached;
}

ZonePtr utc()
{
    static const ZonePtr z = std::make_shared<FixedZone>(0, QByteArrayLiteral("UTC"));
    return z;
}

ZonePtr system(const QByteArray& ianaId)
{
    if (ianaId.isEmpty())
        return {};
    if (ianaId == "UTC" || ianaId == "Etc/UTC" || ianaId == "GMT")
        return utc();
    // Asked for every zoned time read; each reading thread remembers its last zone (files
    // name the same one over and over, and system zones live as long as the program).
    thread_local QByteArray lastId;
    thread_local ZonePtr lastZone;
    if (lastZone && ianaId == lastId)
        return lastZone;
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    auto it = r.system.constFind(ianaId);
    ZonePtr z;
    if (it != r.system.constEnd()) {
        z = it.value();
    } else {
        if (!isIana(ianaId))
            return {};
        z = std::make_shared<SystemZone>(QTimeZone(ianaId), ianaId);
        r.system.insert(ianaId, z);
    }
    lastId = ianaId;
    lastZone = z;
    return z;
}

QByteArray ianaIdFor(const QByteArray& tzidIn)
{
    QByteArray tzid = tzidIn.trimmed();
    if (tzid.isEmpty())
        return {};
    if (isIana(tzid))
        return tzid;
    return otherName(tzid).ianaId;
}

bool isUsableVtimezone(icalcomponent* vtimezone)
{
    // libical lists every change of a zone up to the year asked for: a rule that changes the
    // offset every second would fill the memory.
    for (icalcomponent* o = icalcomponent_get_first_component(vtimezone, ICAL_ANY_COMPONENT); o;
         o = icalcomponent_get_next_component(vtimezone, ICAL_ANY_COMPONENT)) {
        for (icalproperty* r = icalcomponent_get_first_property(o, ICAL_RRULE_PROPERTY); r;
             r = icalcomponent_get_next_property(o, ICAL_RRULE_PROPERTY)) {
            const icalrecurrencetype rule = icalproperty_get_rrule(r);
            if (rule.freq != ICAL_YEARLY_RECURRENCE && rule.freq != ICAL_MONTHLY_RECURRENCE)
                return false;
        }
    }
    return true;
}

ZonePtr resolve(const QByteArray& tzid, icalcomponent* vtimezone)
{
    if (tzid.isEmpty())
        return {};
    // A name of the zone database (an IANA name or one it links to another, possibly behind a
    // vendor prefix) is the system's zone: one shared object per name instead of one
    // expansion per file. Windows names keep the file's own definition where there is one.
    QByteArray iana;
    if (isIana(tzid)) {
        iana = tzid;
    } else {
        const OtherName other = otherName(tzid.trimmed());
        if (!other.isWindowsName)
            iana = other.ianaId;
    }
    if (!iana.isEmpty())
        return system(iana);

    if (vtimezone) {
        QByteArray text;
        {
            LibicalLock lock;
            char* s = icalcomponent_as_ical_string_r(vtimezone);
            text = s;
            free(s);
        }
        const QByteArray key = tzid + '\n' + text;
        Registry& r = registry();
        {
            QMutexLocker lock(&r.mutex);
            auto it = r.custom.constFind(key);
            if (it != r.custom.constEnd())
                return it.value();
        }
        ZonePtr made;
        {
            LibicalLock lock;
            icalcomponent* clone = icalcomponent_new_clone(vtimezone);
            icaltimezone* zone = icaltimezone_new();
            bool hasRules = icalcomponent_get_first_component(clone, ICAL_XSTANDARD_COMPONENT)
                || icalcomponent_get_first_component(clone, ICAL_XDAYLIGHT_COMPONENT);
            if (hasRules && isUsableVtimezone(clone) && icaltimezone_set_component(zone, clone)) {
                made = std::make_shared<VTimezoneZone>(zone, tzid);
            } else {
                icaltimezone_free(zone, 1);
                icalcomponent_free(clone);
            }
        }
        if (made) {
            QMutexLocker lock(&r.mutex);
            if (r.custom.size() > 512)
                r.custom.clear();
            r.custom.insert(key, made);
            return made;
        }
    }
    if (ZonePtr z = system(ianaIdFor(tzid)))
        return z;
    return local();
}

QByteArray vtimezoneText(const QByteArray& ianaId, int fromYear)
{
    LibicalLock lock;
    icaltimezone* builtin = icaltimezone_get_builtin_timezone(ianaId.constData());
    if (!builtin)
        return {};
    icalcomponent* comp = icaltimezone_get_component(builtin);
    if (!comp)
        return {};
    icalcomponent* clone = icalcomponent_new_clone(comp);
    icalproperty* tzidProp = icalcomponent_get_first_property(clone, ICAL_TZID_PROPERTY);
    if (tzidProp)
        icalproperty_set_tzid(tzidProp, ianaId.constData());
    icaltimetype start = icaltime_null_time();
    start.year = std::max(1970, fromYear);
    start.month = 1;
    start.day = 1;
    icaltimetype end = icaltime_null_time(); // null end: keep every later change
    icaltimezone_truncate_vtimezone(clone, start, end, 0);
    char* s = icalcomponent_as_ical_string_r(clone);
    QByteArray text(s);
    free(s);
    icalcomponent_free(clone);
    return text;
}

} // namespace TimeZones
