/*
 * Reads a calendar file into an IcalItem. `parse` first rejects bytes that cannot be a calendar at
 * all, then tries IcalQuickReader on valid UTF-8, and otherwise falls back to
 * `parseCheckedWithLibical`; `parseWithLibical` skips the quick reader. The libical reading takes
 * out inline attachments, upper-cases names and drops the VTIMEZONE blocks of system zones. It
 * then collects usable VTIMEZONEs and X-WR-TIMEZONE before decoding each VEVENT's times, length,
 * repetition, exceptions and fields. Its `decodeTime` lambda shares the VTIMEZONE table and the
 * result's problem text with the VEVENT loop, and only the first problem found is kept.
 */
#include "calendar/IcalItem.h"

#include "calendar/IcalConvert.h"
#include "calendar/IcalNames.h"
#include "calendar/IcalQuickReader.h"
#include "calendar/InlineBinaries.h"

#include <QHash>
#include <QLoggingCategory>
#include <algorithm>
#include <cctype>
#include <libical/ical.h>

namespace {

// A null C string from libical becomes a null QString.
QString text(const char* s)
{
    return s ? QString::fromUtf8(s) : QString();
}

Participant::Status partstat(icalproperty* p)
{
    icalparameter* par = icalproperty_get_first_parameter(p, ICAL_PARTSTAT_PARAMETER);
    if (!par)
        return Participant::Status::Pending; // NEEDS-ACTION is the default
    switch (icalparameter_get_partstat(par)) {
    case ICAL_PARTSTAT_ACCEPTED: return Participant::Status::Accepted;
    case ICAL_PARTSTAT_DECLINED: return Participant::Status::Declined;
    case ICAL_PARTSTAT_TENTATIVE: return Participant::Status::Tentative;
    case ICAL_PARTSTAT_DELEGATED: return Participant::Status::Delegated;
    case ICAL_PARTSTAT_COMPLETED: return Participant::Status::Completed;
    case ICAL_PARTSTAT_INPROCESS: return Participant::Status::InProcess;
    case ICAL_PARTSTAT_NEEDSACTION: return Participant::Status::Pending;
    default: return Participant::Status::Unknown;
    }
}

// A participant without ROLE counts as required; any value not listed maps to Unknown.
Participant::Role role(icalproperty* p)
{
    icalparameter* par = icalproperty_get_first_parameter(p, ICAL_ROLE_PARAMETER);
    if (!par)
        return Participant::Role::Required;
    switch (icalparameter_get_role(par)) {
    case ICAL_ROLE_CHAIR: return Participant::Role::Chair;
    case ICAL_ROLE_REQPARTICIPANT: return Participant::Role::Required;
    case ICAL_ROLE_OPTPARTICIPANT: return Participant::Role::Optional;
    case ICAL_ROLE_NONPARTICIPANT: return Participant::Role::NonParticipant;
    default: return Participant::Role::Unknown;
    }
}

// CN becomes the name, and the property value passes through IcalConvert::addressOf to give the
// email address.
Participant participant(icalproperty* p, const char* value)
{
    Participant part;
    if (icalparameter* cn = icalproperty_get_first_parameter(p, ICAL_CN_PARAMETER))
        part.name = text(icalparameter_get_cn(cn));
    part.emailAddress = IcalConvert::addressOf(text(value));
    part.participantStatus = partstat(p);
    part.role = role(p);
    return part;
}

Alarm alarmOf(icalcomponent* valarm)
{
    Alarm a;
    // The action starts empty, so an alarm without ACTION ends up with an empty action.
    a.action.clear();
    if (icalproperty* act = icalcomponent_get_first_property(valarm, ICAL_ACTION_PROPERTY)) {
        // The _r getter returns a string the caller owns, so it is freed after being copied into a
        // QString.
        char* s = icalproperty_get_value_as_string_r(act);
        a.action = text(s).trimmed().toUpper();
        free(s);
    }
    bool placeholderTrigger = false;
    if (icalproperty* trig = icalcomponent_get_first_property(valarm, ICAL_TRIGGER_PROPERTY)) {
        icaltriggertype t = icalproperty_get_trigger(trig);
        // An absolute trigger has a non-null time. Otherwise the trigger is a duration, counted
        // from the start unless RELATED=END.
        if (!icaltime_is_null_time(t.time)) {
            a.absoluteDate = IcalConvert::utcDateTime(t.time);
            // A trigger on this fixed date marks a placeholder only together with ACTION NONE,
            // which is checked below.
            placeholderTrigger = t.time.year == 1976 && t.time.month == 4 && t.time.day == 1;
        } else {
            const NominalDuration d = IcalConvert::durationOf(t.duration);
            a.offsetDays = d.days;
            icalparameter* rel = icalproperty_get_first_parameter(trig, ICAL_RELATED_PARAMETER);
            if (rel && icalparameter_get_related(rel) == ICAL_RELATED_END) {
                a.relatedToEnd = true;
                a.endOffset = d.totalSecs();
            } else {
                a.relativeOffset = d.totalSecs();
            }
        }
    }
    // REPEAT and DURATION come together or not at all; a zero or negative interval would
    // fire every repetition at once.
    icalproperty* repeat = icalcomponent_get_first_property(valarm, ICAL_REPEAT_PROPERTY);
    icalproperty* interval = icalcomponent_get_first_property(valarm, ICAL_DURATION_PROPERTY);
    if (repeat && interval) {
        const int count = icalproperty_get_repeat(repeat);
        const qint64 secs = IcalConvert::durationOf(icalproperty_get_duration(interval)).totalSecs();
        if (count > 0 && secs > 0) {
            // A valid repetition is kept with its count capped at 1000.
            a.repeatCount = std::min(count, 1000);
            a.repeatInterval = secs;
        }
    }
    for (icalproperty* x = icalcomponent_get_first_property(valarm, ICAL_X_PROPERTY); x;
         x = icalcomponent_get_next_property(valarm, ICAL_X_PROPERTY)) {
        // The X- name and its value are both compared case-insensitively.
        if (qstricmp(icalproperty_get_x_name(x), "X-APPLE-DEFAULT-ALARM") == 0
            && qstricmp(icalproperty_get_x(x), "TRUE") == 0)
            a.isPlaceholder = true;
    }
    if (a.action == QLatin1String("NONE") && placeholderTrigger)
        a.isPlaceholder = true;
    return a;
}

/// The text without VTIMEZONE blocks whose TZID names a system zone: those zones come from
/// the system's zoneinfo anyway, and parsing a VTIMEZONE per file costs as much as the event.
/// (Writes start from the file itself, not from this text.) Names are in capitals here.
QByteArray withoutSystemZones(const QByteArray& bytes)
{
    // Names are in capitals here, so plain byte searches find these lines.
    static const QByteArray begin("BEGIN:VTIMEZONE");
    static const QByteArray end("END:VTIMEZONE");
    if (!bytes.contains(begin))
        return bytes;
    QByteArray out;
    out.reserve(bytes.size());
    qsizetype pos = 0;
    for (;;) {
        qsizetype b = bytes.indexOf(begin, pos);
        // A BEGIN:VTIMEZONE that does not start a line ends the stripping, and the rest is copied
        // as it is.
        if (b < 0 || (b > 0 && bytes.at(b - 1) != '\n'))
            break;
        qsizetype e = bytes.indexOf(end, b);
        if (e < 0)
            break;
        qsizetype after = bytes.indexOf('\n', e);
        after = after < 0 ? bytes.size() : after + 1;
        const QByteArrayView block(bytes.constData() + b, after - b);
        // TZID is found only as a line of its own starting with "TZID:". A block that holds any
        // line starting with a space is kept whole.
        const qsizetype t = block.indexOf(QByteArrayView("\nTZID:"));
        bool system = false;
        if (t >= 0) {
            qsizetype te = block.indexOf('\n', t + 1);
            const QByteArray tzid = block.sliced(t + 6, (te < 0 ? block.size() : te) - t - 6).trimmed().toByteArray();
            system = TimeZones::system(tzid) && !block.contains(QByteArrayView("\n "));
        }
        // A system block is dropped by copying only up to its BEGIN line; any other block is
        // copied through its END line.
        out.append(bytes.constData() + pos, (system ? b : after) - pos);
        pos = after;
    }
    out.append(bytes.constData() + pos, bytes.size() - pos);
    return out;
}

/// True when the text's last line (trailing white space aside) is END:VCALENDAR in any case.
bool endsWithEndVcalendar(const QByteArray& bytes)
{
    static constexpr char end[] = "END:VCALENDAR";
    constexpr qsizetype n = sizeof(end) - 1;
    qsizetype e = bytes.size();
    while (e > 0 && std::isspace(static_cast<unsigned char>(bytes.at(e - 1))))
        --e;
    // For example, text ending in "END:vcalendar\r\n\r\n" gives true.
    return e >= n && qstrnicmp(bytes.constData() + e - n, end, n) == 0;
}

} // namespace

namespace IcalReader {

// The key is a Julian day number for all-day series and UTC seconds otherwise, so a RECURRENCE-ID
// or EXDATE matches an occurrence that has the same key.
qint64 occurrenceKey(const IcalTimeValue& v, bool allDaySeries, const ZonePtr& floatingZone)
{
    if (allDaySeries) {
        // Dates match dates: a DATE-TIME RECURRENCE-ID or EXDATE on an all-day series names
        // its day in the series' (local) reading.
        if (v.isDate || v.isFloating)
            return TimeZones::dateOfLocalSecs(v.local).toJulianDay();
        // A UTC or zoned time is moved into the floating zone before its date is taken. For
        // example, 23:30 UTC read in a zone two hours ahead falls on the next day.
        const qint64 u = v.utc(floatingZone);
        return TimeZones::dateOfLocalSecs(floatingZone->toLocal(u)).toJulianDay();
    }
    return v.utc(floatingZone);
}

/// Why the bytes cannot be an iCalendar file at all, or an empty string.
static QString problemWith(const QByteArray& bytes)
{
    if (bytes.size() > maxFileSize)
        return QStringLiteral("file too large (%1 bytes)").arg(bytes.size());
    if (bytes.contains('\0'))
        return QStringLiteral("binary content");
    // Only the first 64 bytes, trimmed and without an optional three-byte prefix, are checked for
    // BEGIN:VCALENDAR in any case.
    QByteArrayView head = QByteArrayView(bytes).first(std::min<qsizetype>(bytes.size(), 64)).trimmed();
    if (head.startsWith("\xEF\xBB\xBF"))
        head = head.sliced(3);
    static constexpr QByteArrayView begin("BEGIN:VCALENDAR");
    if (head.size() < begin.size() || head.first(begin.size()).compare(begin, Qt::CaseInsensitive) != 0)
        return QStringLiteral("not an iCalendar file");
    if (!endsWithEndVcalendar(bytes))
        return QStringLiteral("truncated (no END:VCALENDAR)");
    return QString();
}

// An event is read-only when libical counts errors in it, or when it holds a component of no known
// kind or an X- component.
bool cannotWriteBack(icalcomponent* vevent)
{
    if (icalcomponent_count_errors(vevent) > 0)
        return true;
    for (icalcomponent* sub = icalcomponent_get_first_component(vevent, ICAL_ANY_COMPONENT); sub;
         sub = icalcomponent_get_next_component(vevent, ICAL_ANY_COMPONENT)) {
        const icalcomponent_kind k = icalcomponent_isa(sub);
        if (k == ICAL_NO_COMPONENT || k == ICAL_X_COMPONENT)
            return true;
    }
    return false;
}

static Result parseCheckedWithLibical(const QString& path, const FileStamp& stamp, const QByteArray& bytes, bool validUtf8);

Result parse(const QString& path, const FileStamp& stamp, const QByteArray& bytes)
{
    Result result;
    result.problem = problemWith(bytes);
    if (!result.problem.isEmpty())
        return result;
    // Only valid UTF-8 goes to the quick reader. A null from the quick reader, or invalid UTF-8,
    // leads to the libical reading.
    const bool validUtf8 = QByteArrayView(bytes).isValidUtf8();
    if (validUtf8) {
        result.item = IcalQuickReader::read(path, stamp, bytes);
        if (result.item)
            return result;
    }
    return parseCheckedWithLibical(path, stamp, bytes, validUtf8);
}

// Runs the same checks as `parse` but always reads with libical; `decodeFields` calls this for one
// event.
Result parseWithLibical(const QString& path, const FileStamp& stamp, const QByteArray& bytes)
{
    Result result;
    result.problem = problemWith(bytes);
    if (!result.problem.isEmpty())
        return result;
    return parseCheckedWithLibical(path, stamp, bytes, QByteArrayView(bytes).isValidUtf8());
}

/// The libical reading of bytes that passed `problemWith`.
static Result parseCheckedWithLibical(const QString& path, const FileStamp& stamp, const QByteArray& bytes, bool validUtf8)
{
    Result result;

    // libical gets names in capitals, and neither inline attachments nor the zones the system has.
    InlineBinaries binaries;
    // Order matters: inline attachments are taken out first, and names are upper-cased before
    // withoutSystemZones, which searches for BEGIN:VTIMEZONE and TZID: as plain capitals.
    icalcomponent* root = icalparser_parse_string(withoutSystemZones(IcalNames::inCapitals(binaries.takeFrom(bytes))).constData());
    if (!root) {
        result.problem = QStringLiteral("cannot be parsed (truncated or malformed)");
        return result;
    }
    // Frees the parsed tree on every return below. The pointers kept in `vtimezones` point into
    // that tree and stay valid until then.
    struct Free {
        icalcomponent* c;
        ~Free() { icalcomponent_free(c); }
    } freeRoot{root};

    if (icalcomponent_isa(root) != ICAL_VCALENDAR_COMPONENT) {
        result.problem = QStringLiteral("not a single VCALENDAR");
        return result;
    }

    auto item = std::make_shared<IcalItem>();
    item->path = path;
    item->fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    item->stamp = stamp;
    item->floatingZone = TimeZones::local();
    // Invalid UTF-8 is still read but marks the item read-only.
    if (!validUtf8) {
        item->readOnly = true;
        result.problem = QStringLiteral("invalid UTF-8 (shown with replacement characters, kept read-only)");
    }

    // Holds the file's own VTIMEZONEs by TZID. One that isUsableVtimezone rejects is left out and
    // sets the problem text, if none is set yet.
    QHash<QByteArray, icalcomponent*> vtimezones;
    for (icalcomponent* c = icalcomponent_get_first_component(root, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(root, ICAL_ANY_COMPONENT)) {
        const icalcomponent_kind kind = icalcomponent_isa(c);
        if (kind == ICAL_VTIMEZONE_COMPONENT) {
            icalproperty* p = icalcomponent_get_first_property(c, ICAL_TZID_PROPERTY);
            if (!p)
                continue;
            const QByteArray tzid(icalproperty_get_tzid(p));
            if (TimeZones::isUsableVtimezone(c))
                vtimezones.insert(tzid, c);
            else if (result.problem.isEmpty())
                result.problem = QStringLiteral("time zone \"%1\" changes more often than monthly, read as an unknown zone").arg(QString::fromUtf8(tzid));
        }
    }
    // An X-WR-TIMEZONE that maps to a system zone replaces the local zone for floating times, and
    // a later one overrides an earlier one.
    for (icalproperty* x = icalcomponent_get_first_property(root, ICAL_X_PROPERTY); x;
         x = icalcomponent_get_next_property(root, ICAL_X_PROPERTY)) {
        if (qstricmp(icalproperty_get_x_name(x), "X-WR-TIMEZONE") == 0) {
            const QByteArray id = QByteArray(icalproperty_get_x(x)).trimmed();
            if (ZonePtr z = TimeZones::system(TimeZones::ianaIdFor(id)))
                item->floatingZone = z;
        }
    }
    // A save re-serialises only the VEVENTs it changes and copies the rest of the file as it
    // is, so only what libical cannot write back inside a VEVENT (unknown components, values
    // it turned into errors) makes the item read-only.

    auto decodeTime = [&](icalproperty* prop, icaltimetype t) {
        IcalTimeValue v;
        // A null or invalid time, or an impossible date, gives a value with valid false, which
        // callers skip.
        if (icaltime_is_null_time(t) || !icaltime_is_valid_time(t))
            return v;
        const QDate date(t.year, t.month, t.day);
        if (!date.isValid())
            return v;
        v.isDate = t.is_date;
        // Fields are clamped to their ranges, so a second of 60 reads as 59.
        const int secs = t.is_date ? 0 : std::clamp(t.hour, 0, 23) * 3600 + std::clamp(t.minute, 0, 59) * 60 + std::clamp(t.second, 0, 59);
        v.local = TimeZones::localSecs(date, secs);
        if (t.is_date) {
            v.valid = true;
            return v;
        }
        if (icaltime_is_utc(t)) {
            v.isUtc = true;
            v.zone = TimeZones::utc();
            v.valid = true;
            return v;
        }
        icalparameter* tzp = prop ? icalproperty_get_first_parameter(prop, ICAL_TZID_PARAMETER) : nullptr;
        const QByteArray tzid = tzp ? QByteArray(icalparameter_get_tzid(tzp)) : QByteArray();
        if (tzid.isEmpty()) {
            v.isFloating = true;
        } else {
            v.tzid = tzid;
            // The file's own VTIMEZONE is passed when there is one. The problem is set only when
            // neither the file nor the system knows the TZID.
            v.zone = TimeZones::resolve(tzid, vtimezones.value(tzid));
            if (!vtimezones.contains(tzid) && TimeZones::ianaIdFor(tzid).isEmpty() && result.problem.isEmpty())
                result.problem = QStringLiteral("unknown time zone \"%1\", read in the local zone").arg(QString::fromUtf8(tzid));
            if (v.zone && v.zone->id() == "UTC") {
                v.isUtc = true;
            }
        }
        v.valid = true;
        return v;
    };

    // Counts every VEVENT, including those skipped below, so componentIndex is the event's
    // position among the file's VEVENTs.
    int index = -1;
    for (icalcomponent* ev = icalcomponent_get_first_component(root, ICAL_VEVENT_COMPONENT); ev;
         ev = icalcomponent_get_next_component(root, ICAL_VEVENT_COMPONENT)) {
        ++index;
        IcalComponentData data;
        data.componentIndex = index;
        // Checked before any skip, so an event that is not placed in time can still make the item
        // read-only.
        if (cannotWriteBack(ev))
            item->readOnly = true;
        if (icalproperty* p = icalcomponent_get_first_property(ev, ICAL_UID_PROPERTY))
            data.uid = icalproperty_get_uid(p);

        icalproperty* dtstartProp = icalcomponent_get_first_property(ev, ICAL_DTSTART_PROPERTY);
        if (!dtstartProp)
            continue; // not an event we can place in time
        data.dtstart = decodeTime(dtstartProp, icalproperty_get_dtstart(dtstartProp));
        if (!data.dtstart.valid)
            continue;
        data.isAllDay = data.dtstart.isDate;
        const ZonePtr& fz = item->floatingZone;
        const qint64 startUtc = data.dtstart.utc(fz);

        if (icalproperty* e = icalcomponent_get_first_property(ev, ICAL_DTEND_PROPERTY)) {
            IcalTimeValue end = decodeTime(e, icalproperty_get_dtend(e));
            if (end.valid) {
                if (data.isAllDay) {
                    // Whole days between local midnights, clamped to 1..100000; a DTEND that is
                    // invalid leaves the default length.
                    const qint64 days = (end.local - data.dtstart.local) / 86400;
                    data.durationDays = int(std::clamp<qint64>(days, 1, 100000));
                } else {
                    data.duration.secs = std::max<qint64>(0, end.utc(fz) - startUtc);
                }
            }
        } else if (icalproperty* d = icalcomponent_get_first_property(ev, ICAL_DURATION_PROPERTY)) {
            const NominalDuration length = IcalConvert::durationOf(icalproperty_get_duration(d));
            // For an all-day event, a DURATION gives whole days, at least 1. For a timed event, a
            // negative DURATION is ignored.
            if (data.isAllDay)
                data.durationDays = int(std::clamp<qint64>(length.totalSecs() / 86400, 1, 100000));
            else if (!length.isNegative())
                data.duration = length;
        }

        if (icalproperty* rid = icalcomponent_get_first_property(ev, ICAL_RECURRENCEID_PROPERTY)) {
            data.recurrenceId = decodeTime(rid, icalproperty_get_recurrenceid(rid));
            data.hasRecurrenceId = data.recurrenceId.valid;
        }
        if (icalproperty* st = icalcomponent_get_first_property(ev, ICAL_STATUS_PROPERTY))
            data.cancelled = icalproperty_get_status(st) == ICAL_STATUS_CANCELLED;

        for (icalproperty* r = icalcomponent_get_first_property(ev, ICAL_RRULE_PROPERTY); r;
             r = icalcomponent_get_next_property(ev, ICAL_RRULE_PROPERTY)) {
            icalrecurrencetype rt = icalproperty_get_rrule(r);
            // RRULEs without a frequency are skipped.
            if (rt.freq == ICAL_NO_RECURRENCE)
                continue;
            IcalRule rule;
            char* s = icalproperty_get_value_as_string_r(r);
            rule.text = s;
            free(s);
            // The rule text is kept as written next to its model. `representable` says whether the
            // model holds the rule, and only those rules reach the Event below.
            rule.representable = IcalConvert::toModel(rt, rule.model, fz, data.dtstart);
            // The week start is copied only when WKST appears in the text.
            if (rule.text.toUpper().contains("WKST="))
                rule.model.firstDayOfTheWeek = int(rt.week_start);
            data.rules.push_back(std::move(rule));
        }
        for (icalproperty* r = icalcomponent_get_first_property(ev, ICAL_RDATE_PROPERTY); r;
             r = icalcomponent_get_next_property(ev, ICAL_RDATE_PROPERTY)) {
            const icaldatetimeperiodtype dp = icalproperty_get_rdate(r);
            IcalRdate rd;
            if (icaltime_is_null_time(dp.time)) {
                // A PERIOD: the instance ends at its own end, or lasts its own duration.
                rd.start = decodeTime(r, dp.period.start);
                if (!icaltime_is_null_time(dp.period.end)) {
                    rd.end = decodeTime(r, dp.period.end);
                    if (rd.end.valid)
                        rd.length = IcalRdate::Length::End;
                } else {
                    rd.duration = IcalConvert::durationOf(dp.period.duration);
                    // A negative period duration is replaced by the default duration.
                    if (rd.duration.isNegative())
                        rd.duration = NominalDuration();
                    rd.length = IcalRdate::Length::Duration;
                }
            } else {
                rd.start = decodeTime(r, dp.time);
            }
            if (rd.start.valid)
                data.rdates.push_back(std::move(rd));
        }
        for (icalproperty* r = icalcomponent_get_first_property(ev, ICAL_EXDATE_PROPERTY); r;
             r = icalcomponent_get_next_property(ev, ICAL_EXDATE_PROPERTY)) {
            IcalTimeValue v = decodeTime(r, icalproperty_get_exdate(r));
            if (v.valid)
                data.exdates.push_back(v);
        }

        Event e;
        // Title, notes and location are set only when their property exists, so an absent property
        // leaves the field as it is.
        if (const char* s = icalcomponent_get_summary(ev); s && icalcomponent_get_first_property(ev, ICAL_SUMMARY_PROPERTY))
            e.title = text(s);
        if (icalcomponent_get_first_property(ev, ICAL_DESCRIPTION_PROPERTY))
            e.notes = text(icalcomponent_get_description(ev));
        if (icalcomponent_get_first_property(ev, ICAL_LOCATION_PROPERTY))
            e.location = text(icalcomponent_get_location(ev));
        icalproperty* geo = icalcomponent_get_first_property(ev, ICAL_GEO_PROPERTY);
        if (geo || e.location) {
            StructuredLocation loc;
            loc.title = e.location.value_or(QString());
            if (geo) {
                icalgeotype g = icalproperty_get_geo(geo);
                loc.latitude = IcalConvert::geoNumber(g.lat);
                loc.longitude = IcalConvert::geoNumber(g.lon);
                // Coordinates are kept only as a pair that hasCoordinate accepts; otherwise both
                // are cleared and the title alone remains.
                if (!loc.hasCoordinate()) {
                    loc.latitude.reset();
                    loc.longitude.reset();
                }
            }
            e.structuredLocation = loc;
        }
        if (icalproperty* u = icalcomponent_get_first_property(ev, ICAL_URL_PROPERTY))
            e.URL = QUrl(text(icalproperty_get_url(u)));
        e.availability = IcalConvert::availabilityOf(ev);
        e.status = IcalConvert::statusOf(ev);
        for (icalcomponent* va = icalcomponent_get_first_component(ev, ICAL_VALARM_COMPONENT); va;
             va = icalcomponent_get_next_component(ev, ICAL_VALARM_COMPONENT))
            e.alarms.append(alarmOf(va));
        for (const IcalRule& r : data.rules)
            if (r.representable)
                e.recurrenceRules.append(r.model);
        for (icalproperty* a = icalcomponent_get_first_property(ev, ICAL_ATTENDEE_PROPERTY); a;
             a = icalcomponent_get_next_property(ev, ICAL_ATTENDEE_PROPERTY))
            e.attendees.append(participant(a, icalproperty_get_attendee(a)));
        if (icalproperty* o = icalcomponent_get_first_property(ev, ICAL_ORGANIZER_PROPERTY))
            e.organizer = participant(o, icalproperty_get_organizer(o));
        if (icalproperty* c = icalcomponent_get_first_property(ev, ICAL_CREATED_PROPERTY))
            e.creationDate = IcalConvert::utcDateTime(icalproperty_get_created(c));
        if (icalproperty* m = icalcomponent_get_first_property(ev, ICAL_LASTMODIFIED_PROPERTY))
            e.lastModifiedDate = IcalConvert::utcDateTime(icalproperty_get_lastmodified(m));
        e.isAllDay = data.isAllDay;
        e.isDetached = data.hasRecurrenceId;
        // A zoned start gives its IANA id where one is known, and otherwise the zone's own id. UTC
        // starts give "UTC", while floating and date starts give no zone.
        if (data.dtstart.zone && !data.dtstart.isUtc) {
            const QByteArray id = data.dtstart.zone->id();
            const QByteArray iana = data.dtstart.zone->isSystemZone() ? id : TimeZones::ianaIdFor(id);
            e.timeZone = iana.isEmpty() ? id : iana;
        } else if (data.dtstart.isUtc) {
            e.timeZone = QByteArrayLiteral("UTC");
        }
        // Unlike the quick reader, this path decodes every field at once and stores the finished
        // Event.
        data.fields = std::make_shared<const LazyEvent>(std::move(e));
        item->components.push_back(std::move(data));
    }
    result.item = std::move(item);
    return result;
}

} // namespace IcalReader
