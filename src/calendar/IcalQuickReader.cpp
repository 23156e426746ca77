/*
 * Reads a calendar file line by line without libical and returns null for anything outside a
 * narrow set of shapes, so the caller falls back to the libical reading. `read` tracks its place
 * with a small state machine and, for each VEVENT, keeps only UID, DTSTART, DTEND, DURATION and
 * STATUS. When the VEVENT closes, it turns them into times and lengths through `timeOf` and
 * `durationOf`, resolving TZIDs through one `ZoneMemo` per file. The raw bytes of each VEVENT are
 * stored in a LazyEvent together with `decodeFields` and `probeField`. `decodeFields` hands the
 * bytes to libical inside a minimal VCALENDAR, and `probeField` reads SUMMARY or DESCRIPTION
 * directly.
 */
#include "calendar/IcalQuickReader.h"

#include "calendar/InlineBinaries.h"

#include <optional>

namespace {

/// Names the reader looks at. Everything else in a VEVENT is left to the lazy decode.
enum class Name { Other, Begin, End, Uid, DtStart, DtEnd, Duration, Status, Repeating, FloatingZone };

// One line split after its name. `params` keeps its leading ';', so `timeOf` can walk the
// parameters starting from position 0.
struct Property {
    Name name = Name::Other;
    QByteArrayView params; ///< from the first ';' up to the value's ':', or empty
    QByteArrayView value;
};

bool isNameChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

/// True when `name` is `upper` (a name in capitals) in any case. Asked for most lines of
/// every file, so it is plain byte work.
bool sameName(QByteArrayView name, QByteArrayView upper)
{
    // Only lower-case letters in `name` are folded, so `upper` must itself be in capitals:
    // "Dtstart" matches "DTSTART", but "DTSTART" never matches "dtstart".
    if (name.size() != upper.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c != upper[i] && !(c >= 'a' && c <= 'z' && c - 'a' + 'A' == upper[i]))
            return false;
    }
    return true;
}

// Linear search over thirteen entries. Several names map to Name::Repeating because `read` treats
// all of them alike: inside a VEVENT, each one sends the file to libical.
Name nameOf(QByteArrayView n)
{
    struct Known {
        QByteArrayView text;
        Name name;
    };
    static constexpr Known known[] = {
        {"BEGIN", Name::Begin},          {"END", Name::End},
        {"UID", Name::Uid},              {"DTSTART", Name::DtStart},
        {"DTEND", Name::DtEnd},          {"DURATION", Name::Duration},
        {"STATUS", Name::Status},        {"RRULE", Name::Repeating},
        {"RDATE", Name::Repeating},      {"EXDATE", Name::Repeating},
        {"EXRULE", Name::Repeating},     {"RECURRENCE-ID", Name::Repeating},
        {"X-WR-TIMEZONE", Name::FloatingZone},
    };
    for (const Known& k : known)
        if (sameName(n, k.text))
            return k.name;
    return Name::Other;
}

/// Splits one unfolded line; nullopt for a line without a name and a value. Names (of
/// properties, parameters and components) are read in any case, as libical reads them.
std::optional<Property> split(QByteArrayView line)
{
    qsizetype i = 0;
    while (i < line.size() && isNameChar(line[i]))
        ++i;
    // A line must start with at least one name character, followed by ':' or ';'. A name that runs
    // to the end of the line, or is followed by anything else such as a space, yields nullopt.
    if (i == 0 || i == line.size() || (line[i] != ':' && line[i] != ';'))
        return std::nullopt;
    Property p;
    const QByteArrayView name = line.first(i);
    p.name = nameOf(name);
    // The value begins after the first ':' past the name. For DTSTART and DTEND, `timeOf` refuses
    // any parameter text that holds a quote.
    const qsizetype colon = line.indexOf(':', i);
    if (colon < 0)
        return std::nullopt;
    p.params = line.sliced(i, colon - i);
    p.value = line.sliced(colon + 1);
    return p;
}

// Reads exactly `n` decimal digits starting at `from`, with no bounds check; `timeOf` has already
// fixed the length of `v`. For example, "12345678" with from 4 and n 2 gives 56.
bool digits(QByteArrayView v, qsizetype from, qsizetype n, int* out)
{
    int x = 0;
    for (qsizetype i = from; i < from + n; ++i) {
        const char c = v[i];
        if (c < '0' || c > '9')
            return false;
        x = x * 10 + (c - '0');
    }
    *out = x;
    return true;
}

/// Resolves each TZID of one file once.
class ZoneMemo {
public:
    /// Null for a TZID the system does not know (the full reader reports those).
    ZonePtr resolve(QByteArrayView tzid)
    {
        // Only the last resolved zone is remembered. A file that uses one TZID throughout resolves
        // it once; a different TZID resolves again and replaces the memo.
        if (m_zone && tzid == QByteArrayView(m_tzid))
            return m_zone;
        const QByteArray id = tzid.toByteArray();
        // A TZID with no IANA id is refused before resolving, and resolve is given no VTIMEZONE
        // component here.
        if (TimeZones::ianaIdFor(id).isEmpty())
            return nullptr;
        ZonePtr zone = TimeZones::resolve(id, nullptr);
        // A failed resolve is not remembered, so `lastTzid` still names the previous zone.
        // `timeOf` returns nullopt in that case before it reads `lastTzid`.
        if (zone) {
            m_tzid = id;
            m_zone = zone;
        }
        return zone;
    }
    const QByteArray& lastTzid() const { return m_tzid; }

private:
    QByteArray m_tzid;
    ZonePtr m_zone;
};

/// A DTSTART or DTEND in one of its three plain forms: VALUE=DATE with a date, a UTC time,
/// or a local time with or without a TZID. Anything else is left to libical.
std::optional<IcalTimeValue> timeOf(const Property& p, ZoneMemo& zones)
{
    QByteArrayView tzid;
    bool dateValue = false;
    const QByteArrayView params = p.params;
    // A quote could hide ';' or '=' inside a value, so any quoted parameter leaves the line to
    // libical.
    if (params.contains('"'))
        return std::nullopt;
    // `params` starts with ';', so each step begins at a ';' at `pos` and takes the text up to the
    // next one. For example, ";TZID=Zone;VALUE=DATE-TIME" gives "TZID=Zone" and then
    // "VALUE=DATE-TIME".
    for (qsizetype pos = 0; pos < params.size();) {
        qsizetype next = params.indexOf(';', pos + 1);
        if (next < 0)
            next = params.size();
        const QByteArrayView param = params.sliced(pos + 1, next - pos - 1);
        const qsizetype eq = param.indexOf('=');
        // Both slices are taken before the eq < 0 check. The clamp keeps them in range: with eq ==
        // -1, the name is empty and the value is the whole parameter, and both are then discarded.
        const QByteArrayView name = param.first(std::max<qsizetype>(eq, 0));
        const QByteArrayView value = param.sliced(eq + 1);
        if (eq < 0)
            return std::nullopt;
        // TZID (non-empty) and VALUE=DATE are each accepted once. A repeated one, an empty TZID,
        // or any parameter other than VALUE=DATE-TIME falls through to nullopt.
        if (sameName(name, "TZID") && tzid.isEmpty() && !value.isEmpty())
            tzid = value;
        else if (sameName(name, "VALUE") && value == "DATE" && !dateValue)
            dateValue = true;
        else if (!sameName(name, "VALUE") || value != "DATE-TIME")
            return std::nullopt;
        pos = next;
    }
    const QByteArrayView v = p.value;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // The length picks the form: 8 bytes is YYYYMMDD, 15 is YYYYMMDDTHHMMSS, and 16 ending in 'Z'
    // is the UTC form. A DATE needs VALUE=DATE and no TZID; a DATE-TIME must not have VALUE=DATE,
    // and a UTC time must not have a TZID.
    const bool isDate = v.size() == 8;
    const bool isUtc = v.size() == 16 && v[15] == 'Z';
    if (isDate) {
        if (!dateValue || !tzid.isEmpty())
            return std::nullopt;
    } else if (v.size() == 15 || isUtc) {
        if (dateValue || v[8] != 'T' || (isUtc && !tzid.isEmpty()))
            return std::nullopt;
        if (!digits(v, 9, 2, &h) || !digits(v, 11, 2, &mi) || !digits(v, 13, 2, &s))
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (!digits(v, 0, 4, &y) || !digits(v, 4, 2, &mo) || !digits(v, 6, 2, &d))
        return std::nullopt;
    const QDate date(y, mo, d);
    // QDate refuses impossible days such as the 30th of February. Years outside 1..3000 are
    // refused, and so are a seconds field of 60 and any hour or minute out of range.
    if (y < 1 || y > 3000 || !date.isValid() || h > 23 || mi > 59 || s > 59)
        return std::nullopt;

    IcalTimeValue t;
    t.isDate = isDate;
    // `local` counts wall-clock seconds. For a DATE, h, mi and s stay 0, which gives midnight.
    t.local = TimeZones::localSecs(date, h * 3600 + mi * 60 + s);
    t.valid = true;
    if (isDate)
        return t;
    if (isUtc) {
        t.isUtc = true;
        t.zone = TimeZones::utc();
        return t;
    }
    if (tzid.isEmpty()) {
        t.isFloating = true;
        return t;
    }
    // A TZID the system does not know sends the whole file to libical. A TZID that resolves to the
    // UTC zone is marked isUtc, as the full reader's decodeTime does.
    t.zone = zones.resolve(tzid);
    if (!t.zone)
        return std::nullopt;
    t.tzid = zones.lastTzid();
    t.isUtc = t.zone->id() == "UTC";
    return t;
}

/// A DURATION in its RFC 5545 form: [+|-]P then weeks, or days and/or a time of hours,
/// minutes and seconds in that order.
std::optional<NominalDuration> durationOf(QByteArrayView v)
{
    // Examples: "P1DT2H" gives 1 day and 7200 seconds, "-PT15M" gives 0 days and -900 seconds, and
    // "P2W" gives 14 days.
    qsizetype i = 0;
    const qsizetype n = v.size();
    bool negative = false;
    if (i < n && (v[i] == '+' || v[i] == '-'))
        negative = v[i++] == '-';
    if (i >= n || v[i++] != 'P')
        return std::nullopt;
    // Reads at most seven digits, so values stay far from overflow. It fails when no digit is read
    // or when an eighth digit follows, as in "12345678D".
    auto number = [&](qint64* out) {
        const qsizetype start = i;
        qint64 x = 0;
        while (i < n && v[i] >= '0' && v[i] <= '9' && i - start < 7)
            x = x * 10 + (v[i++] - '0');
        *out = x;
        return i > start && (i >= n || v[i] < '0' || v[i] > '9');
    };
    qint64 days = 0;
    qint64 secs = 0;
    qint64 x = 0;
    bool any = false;
    // A part before 'T' is either weeks, which must then end the value, or days.
    if (i < n && v[i] != 'T') {
        if (!number(&x) || i >= n)
            return std::nullopt;
        if (v[i] == 'W') {
            if (++i != n)
                return std::nullopt;
            return NominalDuration{(negative ? -1 : 1) * x * 7, 0};
        }
        if (v[i++] != 'D')
            return std::nullopt;
        days = x;
        any = true;
    }
    if (i < n) {
        if (v[i++] != 'T')
            return std::nullopt;
        // Time units must come in H, M, S order. Each one is optional, but at least one is needed.
        static constexpr struct {
            char unit;
            qint64 secs;
        } units[] = {{'H', 3600}, {'M', 60}, {'S', 1}};
        bool anyTime = false;
        bool gap = false;
        for (const auto& u : units) {
            if (i >= n)
                break;
            const qsizetype at = i;
            // When the number is not followed by this unit, `i` is reset so the next unit retries
            // the same text. `gap` marks a unit skipped after an earlier match, so "PT1H5S" is
            // refused while "PT5S" and "PT1H5M" pass.
            if (!number(&x) || i >= n || v[i] != u.unit) {
                i = at;
                gap = anyTime;
                continue;
            }
            if (gap)
                return std::nullopt; // H then S without M
            ++i;
            secs += x * u.secs;
            anyTime = true;
        }
        // "PT" alone is refused, and so is leftover text such as an unknown unit or a second 'T'.
        if (!anyTime || i != n)
            return std::nullopt;
        any = true;
    }
    // "P" alone has neither part and is refused. The total must not exceed the largest signed
    // 32-bit int.
    if (!any || days * 86400 + secs > 0x7fffffff)
        return std::nullopt;
    return negative ? NominalDuration{-days, -secs} : NominalDuration{days, secs};
}

/// One VEVENT while its lines are read.
struct PendingEvent {
    // `begin` is the byte offset of the BEGIN:VEVENT line. The properties are kept whole and
    // decoded only at END:VEVENT, when all of them are known.
    qsizetype begin = 0;
    QByteArray uid;
    std::optional<Property> dtstart, dtend, duration;
    bool cancelled = false;
    bool seenUid = false;
    bool seenStatus = false;
};

// True the first time for a flag and false on any repeat. It refuses a second UID or STATUS.
bool once(bool& seen)
{
    if (seen)
        return false;
    seen = true;
    return true;
}

} // namespace

namespace IcalQuickReader {

IcalItemPtr read(const QString& path, const FileStamp& stamp, QByteArrayView bytes)
{
    auto item = std::make_shared<IcalItem>();
    item->path = path;
    item->fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    item->stamp = stamp;
    // Floating times are read in the local zone. Files with X-WR-TIMEZONE are refused below, so no
    // other floating zone can apply here.
    item->floatingZone = TimeZones::local();
    ZoneMemo zones;

    // Done follows END:VCALENDAR; after it only blank lines may come.
    enum class Where { Outside, Calendar, Event, Alarm, Timezone, Done };
    Where where = Where::Outside;
    int timezoneDepth = 0;
    bool timezoneHasSystemId = false;
    bool continuable = false; // whether the previous line may be folded (ignored text only)
    PendingEvent ev;
    int componentIndex = 0;

    qsizetype pos = 0;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        pos = 3;
    while (pos < bytes.size()) {
        // Lines end at '\n', with an optional '\r' before it; the last line may have no line
        // break.
        qsizetype eol = bytes.indexOf('\n', pos);
        const qsizetype next = eol < 0 ? bytes.size() : eol + 1;
        if (eol < 0)
            eol = bytes.size();
        QByteArrayView line = bytes.sliced(pos, eol - pos);
        if (line.endsWith('\r'))
            line.chop(1);
        const qsizetype lineStart = pos;
        pos = next;
        // A bare carriage return inside a line is left to libical.
        if (line.contains('\r'))
            return nullptr;
        if (where == Where::Done) {
            if (!line.trimmed().isEmpty())
                return nullptr;
            continue;
        }
        // A continuation line is accepted only after a line whose content is ignored. So a fold
        // never splits a BEGIN, END, UID, DTSTART, DTEND, DURATION or STATUS line.
        if (line.startsWith(' ') || line.startsWith('\t')) {
            if (!continuable)
                return nullptr;
            continue;
        }
        const std::optional<Property> p = split(line);
        if (!p)
            return nullptr;
        continuable = false;

        // Inside a VTIMEZONE, only the nesting depth and the top-level TZID line are followed, and
        // every other line is skipped.
        if (where == Where::Timezone) {
            // Kept only when it describes a system zone, as the full reader drops those.
            if (p->name == Name::Begin) {
                ++timezoneDepth;
            } else if (p->name == Name::End) {
                // The END that closes the VTIMEZONE must name VTIMEZONE, carry no parameters, and
                // come after exactly one TZID that names a system zone.
                if (--timezoneDepth == 0) {
                    if (!sameName(p->value, "VTIMEZONE") || !p->params.isEmpty() || !timezoneHasSystemId)
                        return nullptr;
                    where = Where::Calendar;
                }
            } else if (line.size() >= 5 && sameName(line.first(5), "TZID:") && timezoneDepth == 1) {
                // "TZID:" is matched on the raw line, so a TZID with parameters does not count,
                // and the block then ends with no system id.
                const QByteArray id = line.sliced(5).trimmed().toByteArray();
                if (timezoneHasSystemId || !TimeZones::system(id))
                    return nullptr;
                timezoneHasSystemId = true;
            }
            continue;
        }
        // A BEGIN or END with parameters, or one in any place other than those listed below, sends
        // the file to libical.
        if (p->name == Name::Begin || p->name == Name::End) {
            if (!p->params.isEmpty())
                return nullptr;
            const QByteArrayView what = p->value;
            const bool begin = p->name == Name::Begin;
            if (begin && where == Where::Outside && sameName(what, "VCALENDAR")) {
                where = Where::Calendar;
            } else if (begin && where == Where::Calendar && sameName(what, "VEVENT")) {
                where = Where::Event;
                ev = PendingEvent();
                // `lineStart` is used because `pos` already points past this line.
                ev.begin = lineStart;
            } else if (begin && where == Where::Calendar && sameName(what, "VTIMEZONE")) {
                where = Where::Timezone;
                timezoneDepth = 1;
                timezoneHasSystemId = false;
            } else if (begin && where == Where::Event && sameName(what, "VALARM")) {
                where = Where::Alarm;
            } else if (!begin && where == Where::Alarm && sameName(what, "VALARM")) {
                where = Where::Event;
            } else if (!begin && where == Where::Calendar && sameName(what, "VCALENDAR")) {
                where = Where::Done;
            } else if (!begin && where == Where::Event && sameName(what, "VEVENT")) {
                // An event without DTSTART goes to libical; that reading skips such an event.
                if (!ev.dtstart)
                    return nullptr;
                IcalComponentData data;
                data.componentIndex = componentIndex++;
                data.uid = ev.uid;
                // Times are decoded only now, so a DTEND or DURATION seen before DTSTART is
                // handled the same way.
                const std::optional<IcalTimeValue> start = timeOf(*ev.dtstart, zones);
                if (!start)
                    return nullptr;
                data.dtstart = *start;
                data.isAllDay = start->isDate;
                data.cancelled = ev.cancelled;
                if (ev.dtend) {
                    const std::optional<IcalTimeValue> end = timeOf(*ev.dtend, zones);
                    // DTEND must have the same form as DTSTART, either both dates or both times.
                    // DTEND together with DURATION is refused.
                    if (!end || end->isDate != start->isDate || ev.duration)
                        return nullptr;
                    // An all-day event's length is whole days between local midnights, kept within
                    // 1..100000: the 20th to the 23rd of a month gives 3, and an end on or before
                    // the start gives 1. A timed event uses the UTC difference, never below 0.
                    if (data.isAllDay)
                        data.durationDays = int(std::clamp<qint64>((end->local - start->local) / 86400, 1, 100000));
                    else
                        data.duration.secs = std::max<qint64>(0, end->utc(item->floatingZone) - start->utc(item->floatingZone));
                } else if (ev.duration) {
                    if (!ev.duration->params.isEmpty())
                        return nullptr;
                    const std::optional<NominalDuration> length = durationOf(ev.duration->value);
                    if (!length)
                        return nullptr;
                    // An all-day event always gets at least one day, even from a short or negative
                    // DURATION. A negative DURATION leaves a timed event's duration at its
                    // default.
                    if (data.isAllDay)
                        data.durationDays = int(std::max<qint64>(1, length->totalSecs() / 86400));
                    else if (!length->isNegative())
                        data.duration = *length;
                }
                // The copy runs from the BEGIN:VEVENT line through the END:VEVENT line and its
                // line break. It is kept with `decodeFields` and `probeField` for the lazy decode.
                QByteArray text(bytes.constData() + ev.begin, next - ev.begin);
                const QByteArrayView encoded(text);
                data.fields = std::make_shared<const LazyEvent>(std::move(text), encoded, &decodeFields, &probeField);
                item->components.push_back(std::move(data));
                where = Where::Calendar;
            } else {
                return nullptr; // other components, or BEGIN/END out of place
            }
            continue;
        }
        switch (where) {
        case Where::Outside:
            // A property before BEGIN:VCALENDAR.
            return nullptr;
        case Where::Calendar:
            // A calendar-level X-WR-TIMEZONE would change the floating zone, and this reader keeps
            // only the local one.
            if (p->name == Name::FloatingZone || InlineBinaries::isBinary(p->params))
                return nullptr;
            // Only unknown calendar properties may be followed by a fold.
            continuable = p->name == Name::Other;
            break;
        case Where::Alarm:
            if (InlineBinaries::isBinary(p->params))
                return nullptr;
            // Every property inside an alarm is ignored here, so each one may be folded.
            continuable = true;
            break;
        case Where::Event:
            switch (p->name) {
            case Name::Other:
                // Inline attachments are left to the reading that keeps them out of memory.
                if (InlineBinaries::isBinary(p->params))
                    return nullptr;
                continuable = true;
                break;
            case Name::Uid:
                // UID must appear once, with no parameters, escapes or surrounding white space.
                // Its raw text is then the value libical gives.
                if (!once(ev.seenUid) || !p->params.isEmpty() || p->value.contains('\\') || p->value.trimmed() != p->value)
                    return nullptr;
                ev.uid = p->value.toByteArray();
                break;
            case Name::DtStart:
            case Name::DtEnd:
            case Name::Duration: {
                // `slot` picks the stored property for this name; a second DTSTART, DTEND or
                // DURATION is refused.
                std::optional<Property>& slot = p->name == Name::DtStart ? ev.dtstart : p->name == Name::DtEnd ? ev.dtend : ev.duration;
                if (slot)
                    return nullptr; // given twice
                slot = p;
                break;
            }
            case Name::Status:
                if (!once(ev.seenStatus))
                    return nullptr;
                // STATUS is compared case-sensitively. Any other value, including one in another
                // case, goes to libical.
                if (p->value == "CANCELLED")
                    ev.cancelled = true;
                else if (p->value != "CONFIRMED" && p->value != "TENTATIVE")
                    return nullptr;
                break;
            default:
                return nullptr; // repetition, or a zone where none belongs
            }
            break;
        default:
            return nullptr;
        }
    }
    // A file that ends before END:VCALENDAR is refused.
    if (where != Where::Done)
        return nullptr;
    return item;
}

// Wraps the block in a minimal VCALENDAR and returns the prototype of the first component libical
// reads. A block it cannot read gives a default Event.
Event decodeFields(QByteArrayView vevent)
{
    QByteArray text = QByteArrayLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n");
    text.append(vevent);
    // The block normally ends with the line break of END:VEVENT. One is added when the file ended
    // without it, so that END:VCALENDAR starts a line.
    if (!text.endsWith('\n'))
        text.append("\r\n");
    text.append("END:VCALENDAR\r\n");
    const IcalReader::Result r = IcalReader::parseWithLibical(QString(), FileStamp(), text);
    if (!r.item || r.item->components.empty())
        return Event();
    return r.item->components.front().prototype();
}

namespace {
/// A TEXT value with its escapes undone, or nullopt for an escape libical might read
/// otherwise than the line feed, the backslash, the semicolon and the comma.
std::optional<QString> unescapedText(QByteArrayView value)
{
    if (value.isEmpty())
        return std::nullopt; // libical turns an empty value into an error property
    QByteArray out;
    out.reserve(value.size());
    // For example, "a\,b\nc" gives "a,b", a line feed and "c". A lone trailing backslash, or an
    // escape such as "\t", gives nullopt.
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c != '\\') {
            out.append(c);
            continue;
        }
        if (++i == value.size())
            return std::nullopt;
        switch (value[i]) {
        case 'n':
        case 'N':
            out.append('\n');
            break;
        case '\\':
        case ';':
        case ',':
            out.append(value[i]);
            break;
        default:
            return std::nullopt;
        }
    }
    return QString::fromUtf8(out);
}
} // namespace

// The outer optional is empty when the field must be left to libical. The inner one is empty when
// the event has no such property.
std::optional<std::optional<QString>> probeField(QByteArrayView vevent, EventTextField field)
{
    const QByteArrayView wanted = field == EventTextField::Title ? QByteArrayView("SUMMARY") : QByteArrayView("DESCRIPTION");
    // The block starts with BEGIN:VEVENT, so depth 1 is the event itself and deeper levels are its
    // alarms.
    int depth = 0;
    qsizetype pos = 0;
    while (pos < vevent.size()) {
        qsizetype eol = vevent.indexOf('\n', pos);
        if (eol < 0)
            eol = vevent.size();
        QByteArrayView line = vevent.sliced(pos, eol - pos);
        pos = eol + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.startsWith(' ') || line.startsWith('\t'))
            continue; // the rest of a folded line whose start was not the field
        qsizetype n = 0;
        while (n < line.size() && isNameChar(line[n]))
            ++n;
        const QByteArrayView name = line.first(n);
        if (sameName(name, "BEGIN")) {
            ++depth;
            continue;
        }
        if (sameName(name, "END")) {
            --depth;
            continue;
        }
        // Properties of the event itself, not of its alarms.
        if (depth != 1 || !sameName(name, wanted))
            continue;
        // The property with its folded continuation lines joined.
        QByteArray unfolded = line.sliced(n).toByteArray();
        // Each continuation line loses its single leading blank and its line ending, and is
        // appended to the property text.
        while (pos < vevent.size() && (vevent[pos] == ' ' || vevent[pos] == '\t')) {
            qsizetype end = vevent.indexOf('\n', pos);
            if (end < 0)
                end = vevent.size();
            QByteArrayView more = vevent.sliced(pos + 1, end - pos - 1);
            if (more.endsWith('\r'))
                more.chop(1);
            unfolded.append(more);
            pos = end + 1;
        }
        const qsizetype colon = unfolded.indexOf(':');
        // No ':' means the value cannot be found. A quote before the colon means quoted
        // parameters, where a ':' could sit inside a value.
        if (colon < 0 || unfolded.first(colon).contains('"'))
            return std::nullopt;
        const std::optional<QString> text = unescapedText(QByteArrayView(unfolded).sliced(colon + 1));
        if (!text)
            return std::nullopt;
        // Only the first matching property of the event counts.
        return std::optional<QString>(*text);
    }
    // No such property: an engaged optional holding no text.
    return std::optional<QString>();
}

} // namespace IcalQuickReader
