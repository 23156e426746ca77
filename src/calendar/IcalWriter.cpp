/*
 * Keeps an iCalendar file's original bytes and rewrites only what an edit changed.
 * IcalDocument::load parses the text with libical and also scans the raw lines for the byte range
 * of each top-level VEVENT, pairing the ranges with the parsed components by position. serialize
 * then copies the original bytes around those ranges, re-rendering entries marked dirty, skipping
 * removed ones, adding new VTIMEZONE text before the first event and appended events before
 * END:VCALENDAR. IcalWriter::apply compares an edited Event with its earlier state, touches only
 * the properties whose values differ, then refreshes the timestamps and, for scheduling changes,
 * raises SEQUENCE. Attendees and alarms are merged into the existing properties, so unknown
 * parameters and hidden alarms survive.
 */
#include "calendar/IcalWriter.h"

#include "calendar/IcalConvert.h"
#include "calendar/IcalNames.h"
#include "calendar/LibicalLock.h"

#include <QDateTime>
#include <QTimeZone>
#include <QUuid>

namespace {

QByteArray utf8(const QString& s)
{
    return s.toUtf8();
}

// Collects the matches first and removes them afterwards, because removing a property while
// walking the component's own property cursor would disturb that walk; names match
// case-insensitively.
void removeX(icalcomponent* c, const char* name)
{
    std::vector<icalproperty*> gone;
    for (icalproperty* p = icalcomponent_get_first_property(c, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_X_PROPERTY))
        if (qstricmp(icalproperty_get_x_name(p), name) == 0)
            gone.push_back(p);
    for (icalproperty* p : gone) {
        icalcomponent_remove_property(c, p);
        icalproperty_free(p);
    }
}

// The name is set after creation; the component takes ownership of the new property.
void addX(icalcomponent* c, const char* name, const char* value)
{
    icalproperty* p = icalproperty_new_x(value);
    icalproperty_set_x_name(p, name);
    icalcomponent_add_property(c, p);
}

// Replaces every property of the kind with at most one new value; an absent or empty value leaves
// the event with none. Only SUMMARY, DESCRIPTION and LOCATION receive text here.
void setText(icalcomponent* ev, icalproperty_kind kind, const std::optional<QString>& value)
{
    IcalWriter::removeAll(ev, kind);
    if (!value || value->isEmpty())
        return; // an empty text property reads back as an error in many parsers
    icalproperty* p = icalproperty_new(kind);
    // iCalendar text has no escape for a carriage return and libical drops it, joining the
    // lines around it: every line break is stored as a line feed.
    QString text = *value;
    // The pair is replaced before lone carriage returns, so "a\r\nb\rc" becomes "a\nb\nc" rather
    // than getting two line feeds for the first break.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QByteArray v = utf8(text);
    switch (kind) {
    case ICAL_SUMMARY_PROPERTY: icalproperty_set_summary(p, v.constData()); break;
    case ICAL_DESCRIPTION_PROPERTY: icalproperty_set_description(p, v.constData()); break;
    case ICAL_LOCATION_PROPERTY: icalproperty_set_location(p, v.constData()); break;
    default: break;
    }
    icalcomponent_add_property(ev, p);
}

// Any status not listed, such as Pending or Unknown, becomes NEEDS-ACTION.
icalparameter_partstat partstatOf(Participant::Status s)
{
    switch (s) {
    case Participant::Status::Accepted: return ICAL_PARTSTAT_ACCEPTED;
    case Participant::Status::Declined: return ICAL_PARTSTAT_DECLINED;
    case Participant::Status::Tentative: return ICAL_PARTSTAT_TENTATIVE;
    case Participant::Status::Delegated: return ICAL_PARTSTAT_DELEGATED;
    case Participant::Status::Completed: return ICAL_PARTSTAT_COMPLETED;
    case Participant::Status::InProcess: return ICAL_PARTSTAT_INPROCESS;
    default: return ICAL_PARTSTAT_NEEDSACTION;
    }
}

// Required, Unknown and any other unlisted role become REQ-PARTICIPANT.
icalparameter_role roleOf(Participant::Role r)
{
    switch (r) {
    case Participant::Role::Chair: return ICAL_ROLE_CHAIR;
    case Participant::Role::Optional: return ICAL_ROLE_OPTPARTICIPANT;
    case Participant::Role::NonParticipant: return ICAL_ROLE_NONPARTICIPANT;
    default: return ICAL_ROLE_REQPARTICIPANT;
    }
}

// Lowercased so it can be compared with the lowercased model addresses in applyAttendees; a
// property with no value gives an empty address.
QString addressOfProp(icalproperty* p)
{
    const char* v = icalproperty_get_value_as_string(p);
    return IcalConvert::addressOf(QString::fromUtf8(v ? v : "")).toLower();
}

/// Updates only what changed in one ATTENDEE/ORGANIZER property; SCHEDULE-* and every other
/// parameter stay.
void updateParticipant(icalproperty* p, const Participant& now, const Participant* before)
{
    // With no earlier state, CN is always rewritten; an empty new name leaves the property without
    // CN.
    if (!before || before->name != now.name) {
        icalproperty_remove_parameter_by_kind(p, ICAL_CN_PARAMETER);
        if (!now.name.isEmpty())
            icalproperty_add_parameter(p, icalparameter_new_cn(utf8(now.name).constData()));
    }
    if (!before || before->participantStatus != now.participantStatus) {
        icalproperty_remove_parameter_by_kind(p, ICAL_PARTSTAT_PARAMETER);
        icalproperty_add_parameter(p, icalparameter_new_partstat(partstatOf(now.participantStatus)));
    }
    // ROLE is only replaced when an earlier state exists and differs, so a property matched
    // without one keeps whatever ROLE it already had.
    if (before && before->role != now.role) {
        icalproperty_remove_parameter_by_kind(p, ICAL_ROLE_PARAMETER);
        icalproperty_add_parameter(p, icalparameter_new_role(roleOf(now.role)));
    }
}

// Pairs each model attendee with an unclaimed ATTENDEE property of the same lowercased address,
// updates it in place, creates properties for unmatched addresses, and finally deletes every
// property no attendee claimed. The existing properties are listed up front so new ones added in
// the loop are never candidates for matching.
void applyAttendees(icalcomponent* ev, const QList<Participant>& now, const QList<Participant>& before)
{
    QList<icalproperty*> props;
    for (icalproperty* p = icalcomponent_get_first_property(ev, ICAL_ATTENDEE_PROPERTY); p;
         p = icalcomponent_get_next_property(ev, ICAL_ATTENDEE_PROPERTY))
        props.append(p);
    // Claimed properties are skipped, so two model attendees with one address need two properties;
    // the second one gets a new property.
    QSet<icalproperty*> kept;
    for (const Participant& a : now) {
        const QString addr = a.emailAddress.trimmed().toLower();
        icalproperty* match = nullptr;
        for (icalproperty* p : props)
            if (!kept.contains(p) && !addr.isEmpty() && addressOfProp(p) == addr) {
                match = p;
                break;
            }
        const Participant* old = nullptr;
        // If the earlier list holds the address more than once, the last entry is used.
        for (const Participant& b : before)
            if (b.emailAddress.trimmed().toLower() == addr)
                old = &b;
        if (match) {
            kept.insert(match);
            // An attendee equal to its earlier state leaves the property exactly as parsed.
            if (!old || !(*old == a))
                updateParticipant(match, a, old);
            continue;
        }
        // A new attendee without an address is not written at all.
        if (addr.isEmpty())
            continue;
        icalproperty* p = icalproperty_new_attendee(utf8(QStringLiteral("mailto:") + a.emailAddress.trimmed()).constData());
        if (!a.name.isEmpty())
            icalproperty_add_parameter(p, icalparameter_new_cn(utf8(a.name).constData()));
        // Unknown role is written explicitly as required; RSVP=TRUE is asked for only while the
        // reply is pending or unknown.
        icalproperty_add_parameter(p, icalparameter_new_role(roleOf(a.role == Participant::Role::Unknown ? Participant::Role::Required : a.role)));
        icalproperty_add_parameter(p, icalparameter_new_partstat(partstatOf(a.participantStatus)));
        if (a.participantStatus == Participant::Status::Pending || a.participantStatus == Participant::Status::Unknown)
            icalproperty_add_parameter(p, icalparameter_new_rsvp(ICAL_RSVP_TRUE));
        icalcomponent_add_property(ev, p);
        kept.insert(p);
    }
    // Unclaimed properties are those whose addresses left the model, or duplicates the model no
    // longer has.
    for (icalproperty* p : props)
        if (!kept.contains(p)) {
            icalcomponent_remove_property(ev, p);
            icalproperty_free(p);
        }
}

// Compares only the trigger-related fields; alarms equal here count as the same alarm in
// applyAlarms.
bool sameOffset(const Alarm& a, const Alarm& b)
{
    return a.relativeOffset == b.relativeOffset && a.relatedToEnd == b.relatedToEnd && a.absoluteDate == b.absoluteDate
        && a.isPlaceholder == b.isPlaceholder && a.offsetDays == b.offsetDays && a.endOffset == b.endOffset;
}

// Treats before[i] as the model of the i-th VALARM in the component. Each VALARM whose earlier
// alarm has the same trigger as a current alarm is kept untouched; other VALARMs are deleted and
// current alarms without a match are built anew and appended.
void applyAlarms(icalcomponent* ev, const QList<Alarm>& now, const QList<Alarm>& before, const QString& title)
{
    std::vector<icalcomponent*> comps;
    for (icalcomponent* a = icalcomponent_get_first_component(ev, ICAL_VALARM_COMPONENT); a;
         a = icalcomponent_get_next_component(ev, ICAL_VALARM_COMPONENT))
        comps.push_back(a);
    // Marks VALARMs to keep; a VALARM with no earlier alarm at its index can never be marked and
    // is removed below.
    std::vector<bool> used(comps.size(), false);
    // Hidden placeholder alarms are never the user's to remove.
    for (size_t i = 0; i < comps.size() && i < size_t(before.size()); ++i)
        if (before[int(i)].isPlaceholder)
            used[i] = true;
    // New VALARMs are held here and attached only after the removals, so they follow the kept
    // ones.
    std::vector<icalcomponent*> order;
    for (const Alarm& a : now) {
        if (a.isPlaceholder)
            continue;
        bool found = false;
        // Each earlier alarm can satisfy only one current alarm, so two identical current alarms
        // need two matching VALARMs.
        for (size_t i = 0; i < comps.size() && i < size_t(before.size()); ++i) {
            if (!used[i] && sameOffset(before[int(i)], a)) {
                used[i] = true;
                found = true;
                break;
            }
        }
        if (found)
            continue;
        icalcomponent* va = icalcomponent_new(ICAL_VALARM_COMPONENT);
        icalcomponent_add_property(va, icalproperty_new_action(ICAL_ACTION_DISPLAY));
        // Exactly one of time and duration is given a meaningful value; the other stays null or
        // zero.
        icaltriggertype trig;
        trig.time = icaltime_null_time();
        trig.duration = icaldurationtype_from_int(0);
        if (a.absoluteDate.isValid()) {
            // An absolute trigger is stored as a UTC date-time.
            trig.time = icaltime_from_timet_with_zone(static_cast<time_t>(a.absoluteDate.toSecsSinceEpoch()), 0, icaltimezone_get_utc_timezone());
        } else {
            // Whole days as days, so that the alarm keeps its time of day across a change to
            // or from summer time.
            const qint64 offset = (a.relatedToEnd ? a.endOffset : a.relativeOffset).value_or(0);
            // Split into whole days and remaining seconds: offsetDays -1 with an offset of -90000
            // gives -1 day and -3600 seconds, that is one day and one hour before.
            trig.duration = IcalConvert::toIcal({a.offsetDays, offset - a.offsetDays * 86400});
        }
        icalproperty* tp = icalproperty_new_trigger(trig);
        // VALUE=DATE-TIME is needed because a TRIGGER is read as a duration by default.
        if (a.absoluteDate.isValid())
            icalproperty_add_parameter(tp, icalparameter_new_value(ICAL_VALUE_DATETIME));
        // RELATED=END measures the duration from the event's end instead of its start.
        if (a.relatedToEnd)
            icalproperty_add_parameter(tp, icalparameter_new_related(ICAL_RELATED_END));
        icalcomponent_add_property(va, tp);
        // A DISPLAY alarm requires a DESCRIPTION, so an untitled event gets "Reminder".
        const QByteArray desc = utf8(title.isEmpty() ? QStringLiteral("Reminder") : title);
        icalcomponent_add_property(va, icalproperty_new_description(desc.constData()));
        order.push_back(va);
    }
    for (size_t i = 0; i < comps.size(); ++i) {
        if (!used[i]) {
            icalcomponent_remove_component(ev, comps[i]);
            icalcomponent_free(comps[i]);
        }
    }
    for (icalcomponent* va : order)
        icalcomponent_add_component(ev, va);
}

} // namespace

// ---- IcalDocument -----------------------------------------------------------------------

IcalDocument::~IcalDocument()
{
    // Appended components were never attached to m_root, so they are freed one by one; parsed
    // events go with the root.
    for (const Entry& e : m_entries)
        if (e.added)
            icalcomponent_free(e.comp);
    if (m_root)
        icalcomponent_free(m_root);
}

// On success every top-level VEVENT has an entry holding its component and the byte range of its
// text. The error pointer is written on failure, so it must not be null.
bool IcalDocument::load(const QByteArray& bytes, QString* error)
{
    // The untouched bytes are kept, because serialize copies everything it doesn't re-render from
    // them.
    m_bytes = bytes;
    // libical parses a prepared copy of the text, while all offsets below are measured on the
    // untouched bytes.
    m_root = icalparser_parse_string(IcalNames::inCapitals(m_binaries.takeFrom(bytes)).constData());
    if (!m_root || icalcomponent_isa(m_root) != ICAL_VCALENDAR_COMPONENT) {
        *error = QStringLiteral("the file cannot be parsed");
        return false;
    }
    const qsizetype firstEol = bytes.indexOf('\n');
    // The line-ending style comes from the first line: a carriage return before the first line
    // feed selects "\r\n"; text written later is converted to match.
    m_eol = (firstEol > 0 && bytes.at(firstEol - 1) == '\r') ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");

    // Find the VEVENT blocks in the text (nesting depth 1 inside the VCALENDAR).
    std::vector<std::pair<qsizetype, qsizetype>> blocks;
    int depth = 0;
    qsizetype blockStart = -1;
    qsizetype pos = 0;
    m_insertAt = -1;
    // Each line is trimmed and uppercased, and depth counts BEGIN and END lines: BEGIN:VCALENDAR
    // makes depth 1, BEGIN:VEVENT at depth 1 records its start and goes to 2, a nested
    // BEGIN:VALARM goes to 3 unrecorded, and END:VEVENT back at depth 1 closes the block after its
    // line feed.
    while (pos < bytes.size()) {
        qsizetype eol = bytes.indexOf('\n', pos);
        const qsizetype next = eol < 0 ? bytes.size() : eol + 1;
        QByteArray line = bytes.mid(pos, next - pos).trimmed().toUpper();
        // A leading byte-order mark would otherwise hide the first BEGIN line.
        if (line.startsWith("\xEF\xBB\xBF"))
            line = line.mid(3);
        if (line.startsWith("BEGIN:")) {
            if (depth == 1 && line == "BEGIN:VEVENT")
                blockStart = pos;
            ++depth;
        } else if (line.startsWith("END:")) {
            --depth;
            if (depth == 1 && line == "END:VEVENT" && blockStart >= 0) {
                blocks.emplace_back(blockStart, next);
                blockStart = -1;
            } else if (depth == 0 && line == "END:VCALENDAR" && m_insertAt < 0) {
                // Points at the start of the END:VCALENDAR line, where appended events are
                // inserted.
                m_insertAt = pos;
            }
        }
        pos = next;
    }
    std::vector<icalcomponent*> comps;
    for (icalcomponent* c = icalcomponent_get_first_component(m_root, ICAL_VEVENT_COMPONENT); c;
         c = icalcomponent_get_next_component(m_root, ICAL_VEVENT_COMPONENT))
        comps.push_back(c);
    // Events are paired with text blocks by position, so differing counts mean the pairing cannot
    // be trusted and the file is refused.
    if (m_insertAt < 0 || comps.size() != blocks.size()) {
        *error = QStringLiteral("the file's structure is not understood well enough to change it safely");
        return false;
    }
    // New VTIMEZONEs go just before the first event, or before END:VCALENDAR when there is none.
    m_tzInsertAt = blocks.empty() ? m_insertAt : blocks.front().first;
    for (size_t i = 0; i < comps.size(); ++i)
        m_entries.push_back({comps[i], blocks[i].first, blocks[i].second, false, false, false});
    // Known TZIDs keep ensureTimezone and copyTimezonesFrom from adding a zone the file already
    // defines.
    for (icalcomponent* c = icalcomponent_get_first_component(m_root, ICAL_VTIMEZONE_COMPONENT); c;
         c = icalcomponent_get_next_component(m_root, ICAL_VTIMEZONE_COMPONENT))
        if (icalproperty* p = icalcomponent_get_first_property(c, ICAL_TZID_PROPERTY))
            m_timezoneIds.append(QByteArray(icalproperty_get_tzid(p)));
    return true;
}

// Loads a minimal empty calendar with "\r\n" endings, so a new file takes the same offset-based
// path; the error text is ignored.
void IcalDocument::create()
{
    QString error;
    load(QByteArrayLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Quillora//Quillora//EN\r\nEND:VCALENDAR\r\n"), &error);
}

// Returns the entry's index; the document now owns the component and frees it in the destructor.
int IcalDocument::append(icalcomponent* vevent)
{
    m_entries.push_back({vevent, -1, -1, true, false, true});
    return int(m_entries.size()) - 1;
}

// Queues VTIMEZONE text for the id once; empty ids, "UTC", ids already known and zones with no
// generated text are skipped.
void IcalDocument::ensureTimezone(const QByteArray& tzid, int fromYear)
{
    if (tzid.isEmpty() || tzid == "UTC" || m_timezoneIds.contains(tzid))
        return;
    QByteArray text = TimeZones::vtimezoneText(tzid, fromYear);
    if (text.isEmpty())
        return;
    if (m_eol == "\n")
        text.replace("\r\n", "\n");
    m_newTimezones.append(text);
    m_timezoneIds.append(tzid);
}

// Adds the other document's parsed VTIMEZONEs whose TZID this one lacks, rendered in this
// document's line-ending style, then its queued new zones as they stand.
void IcalDocument::copyTimezonesFrom(const IcalDocument& other)
{
    if (!other.m_root)
        return;
    for (icalcomponent* c = icalcomponent_get_first_component(other.m_root, ICAL_VTIMEZONE_COMPONENT); c;
         c = icalcomponent_get_next_component(other.m_root, ICAL_VTIMEZONE_COMPONENT)) {
        icalproperty* p = icalcomponent_get_first_property(c, ICAL_TZID_PROPERTY);
        const QByteArray id = p ? QByteArray(icalproperty_get_tzid(p)) : QByteArray();
        if (id.isEmpty() || m_timezoneIds.contains(id))
            continue;
        m_newTimezones.append(textOf(c));
        m_timezoneIds.append(id);
    }
    m_newTimezones += other.m_newTimezones;
}

// Counts entries not marked removed, appended ones included.
int IcalDocument::liveCount() const
{
    int n = 0;
    for (const Entry& e : m_entries)
        n += e.removed ? 0 : 1;
    return n;
}

// The returned string is owned by the caller, hence the free; the text is then given this file's
// line ending and passed through m_binaries.restore.
QByteArray IcalDocument::textOf(icalcomponent* c) const
{
    char* s = icalcomponent_as_ical_string_r(c);
    QByteArray text(s);
    free(s);
    if (m_eol == "\n")
        text.replace("\r\n", "\n");
    return m_binaries.restore(text);
}

// Walks the original bytes with the cursor pos; copyTo appends the untouched gap from pos up to an
// offset. Entries from load are in file order, so offsets only grow.
QByteArray IcalDocument::serialize() const
{
    QByteArray out;
    out.reserve(m_bytes.size() + 1024);
    qsizetype pos = 0;
    auto copyTo = [&](qsizetype until) {
        if (until > pos) {
            out.append(m_bytes.constData() + pos, until - pos);
            pos = until;
        }
    };
    bool timezonesWritten = false;
    // Runs once, when the copy reaches m_tzInsertAt: before the first original event, or after the
    // loop when the file has none.
    auto writeTimezones = [&] {
        if (timezonesWritten)
            return;
        copyTo(m_tzInsertAt);
        for (const QByteArray& tz : m_newTimezones)
            out += tz;
        timezonesWritten = true;
    };
    for (const Entry& e : m_entries) {
        if (e.added)
            continue;
        if (e.begin >= m_tzInsertAt)
            writeTimezones();
        copyTo(e.begin);
        // A removed entry's range is skipped; an unchanged one is copied byte for byte, a dirty
        // one re-rendered from its component.
        if (!e.removed)
            out += e.dirty ? textOf(e.comp) : m_bytes.mid(e.begin, e.end - e.begin);
        pos = e.end;
    }
    writeTimezones();
    copyTo(m_insertAt);
    // Appended events are written just before END:VCALENDAR, then the rest of the file follows.
    for (const Entry& e : m_entries)
        if (e.added && !e.removed)
            out += textOf(e.comp);
    copyTo(m_bytes.size());
    return out;
}

// ---- field writer -----------------------------------------------------------------------

namespace IcalWriter {

// Collects first and removes afterwards, for the same reason as removeX.
void removeAll(icalcomponent* c, icalproperty_kind kind)
{
    std::vector<icalproperty*> gone;
    for (icalproperty* p = icalcomponent_get_first_property(c, kind); p; p = icalcomponent_get_next_property(c, kind))
        gone.push_back(p);
    for (icalproperty* p : gone) {
        icalcomponent_remove_property(c, p);
        icalproperty_free(p);
    }
}

QByteArray newUid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1();
}

// DTSTAMP and LAST-MODIFIED get the same current UTC second, replacing earlier values.
void stamp(icalcomponent* ev)
{
    const icaltimetype now = icaltime_from_timet_with_zone(static_cast<time_t>(QDateTime::currentSecsSinceEpoch()), 0,
                                                           icaltimezone_get_utc_timezone());
    removeAll(ev, ICAL_DTSTAMP_PROPERTY);
    removeAll(ev, ICAL_LASTMODIFIED_PROPERTY);
    icalcomponent_add_property(ev, icalproperty_new_dtstamp(now));
    icalcomponent_add_property(ev, icalproperty_new_lastmodified(now));
}

// Builds a DATE from local seconds, a UTC DATE-TIME from utc, or a wall-clock DATE-TIME that
// carries a TZID unless floating; the TZID is form.tzid, falling back to the zone's id.
icalproperty* timeProperty(icalproperty_kind kind, const IcalTimeValue& form, qint64 local, qint64 utc)
{
    icaltimetype t;
    if (form.isDate)
        t = IcalConvert::wallTime(local, true);
    else if (form.isUtc)
        t = icaltime_from_timet_with_zone(static_cast<time_t>(utc), 0, icaltimezone_get_utc_timezone());
    else
        t = IcalConvert::wallTime(local, false);
    icalproperty* p = icalproperty_new(kind);
    icalvalue* v = form.isDate ? icalvalue_new_date(t) : icalvalue_new_datetime(t);
    icalproperty_set_value(p, v);
    if (form.isDate)
        icalproperty_add_parameter(p, icalparameter_new_value(ICAL_VALUE_DATE));
    if (!form.isDate && !form.isUtc && !form.isFloating) {
        const QByteArray tzid = !form.tzid.isEmpty() ? form.tzid : (form.zone ? form.zone->id() : QByteArray());
        if (!tzid.isEmpty())
            icalproperty_add_parameter(p, icalparameter_new_tzid(tzid.constData()));
    }
    return p;
}

// Returns whether anything was written. Only fields that differ between now and before are
// touched, except that options.writeTimes forces the times out.
bool apply(icalcomponent* ev, const Event& now, const Event& before, IcalDocument& doc, const ApplyOptions& options)
{
    bool changed = false;
    bool scheduleChanged = false;

    // Forced times still count as a scheduling change only when they really differ.
    const bool timesChanged = now.startDate != before.startDate || now.endDate != before.endDate
        || now.isAllDay != before.isAllDay || now.timeZone != before.timeZone;
    if ((timesChanged || options.writeTimes) && now.startDate.isValid()) {
        IcalTimeValue form;
        qint64 startLocal = 0;
        qint64 endLocal = 0;
        qint64 startUtc = now.startDate.toSecsSinceEpoch();
        // A missing end makes a zero-length event at the start.
        qint64 endUtc = now.endDate.isValid() ? now.endDate.toSecsSinceEpoch() : startUtc;
        if (now.isAllDay) {
            form.isDate = true;
            const QDate first = now.startDate.toLocalTime().date();
            const QDateTime endLocalDt = (now.endDate.isValid() ? now.endDate : now.startDate).toLocalTime();
            QDate last = endLocalDt.date();
            // An all-day event from 3 May 00:00 to 5 May 00:00 gets last day 4 May, and DTEND
            // becomes the exclusive date 5 May; an end of 4 May 15:00 gives the same result.
            if (endLocalDt.time() == QTime(0, 0) && last > first)
                last = last.addDays(-1); // an exclusive midnight end
            // An end before the start is treated as a one-day event.
            if (last < first)
                last = first;
            startLocal = TimeZones::localSecs(first, 0);
            endLocal = TimeZones::localSecs(last.addDays(1), 0);
        } else {
            ZonePtr zone;
            if (now.timeZone == "UTC") {
                form.isUtc = true;
                zone = TimeZones::utc();
            } else if (now.timeZone.isEmpty() && options.keepFloating) {
                form.isFloating = true;
                zone = TimeZones::local();
            } else {
                // Falls back from the named zone to the system zone and finally to UTC.
                zone = TimeZones::system(now.timeZone);
                if (!zone)
                    zone = TimeZones::system(QTimeZone::systemTimeZoneId());
                if (!zone)
                    zone = TimeZones::utc();
                if (zone->id() == "UTC") {
                    form.isUtc = true;
                } else {
                    form.zone = zone;
                    form.tzid = zone->id();
                    doc.ensureTimezone(zone->id(), now.startDate.date().year() - 1);
                }
            }
            if (endUtc < startUtc)
                endUtc = startUtc;
            startLocal = zone->toLocal(startUtc);
            endLocal = zone->toLocal(endUtc);
        }
        // DURATION is removed as well, since an event may not carry both DTEND and DURATION.
        removeAll(ev, ICAL_DTSTART_PROPERTY);
        removeAll(ev, ICAL_DTEND_PROPERTY);
        removeAll(ev, ICAL_DURATION_PROPERTY);
        icalcomponent_add_property(ev, timeProperty(ICAL_DTSTART_PROPERTY, form, startLocal, startUtc));
        icalcomponent_add_property(ev, timeProperty(ICAL_DTEND_PROPERTY, form, endLocal, endUtc));
        changed = true;
        scheduleChanged = timesChanged;
    }

    if (now.title != before.title) {
        setText(ev, ICAL_SUMMARY_PROPERTY, now.title);
        changed = true;
    }
    if (now.notes != before.notes) {
        setText(ev, ICAL_DESCRIPTION_PROPERTY, now.notes);
        changed = true;
    }
    // The plain location wins; the structured title is written only when the plain location is
    // unchanged and empty and the title changed to something non-empty.
    const QString nowPlace = now.location.value_or(QString());
    const QString nowStructTitle = now.structuredLocation ? now.structuredLocation->title : QString();
    const QString beforeStructTitle = before.structuredLocation ? before.structuredLocation->title : QString();
    if (now.location != before.location) {
        setText(ev, ICAL_LOCATION_PROPERTY, now.location);
        changed = true;
    } else if (nowStructTitle != beforeStructTitle && !nowStructTitle.isEmpty() && nowPlace.isEmpty()) {
        setText(ev, ICAL_LOCATION_PROPERTY, nowStructTitle);
        changed = true;
    }
    const bool nowGeo = now.structuredLocation && now.structuredLocation->hasCoordinate();
    const bool beforeGeo = before.structuredLocation && before.structuredLocation->hasCoordinate();
    // GEO is rewritten when a coordinate appears, disappears or moves; values are clamped to valid
    // latitude and longitude.
    if (nowGeo != beforeGeo
        || (nowGeo && (now.structuredLocation->latitude != before.structuredLocation->latitude
                       || now.structuredLocation->longitude != before.structuredLocation->longitude))) {
        removeAll(ev, ICAL_GEO_PROPERTY);
        if (nowGeo) {
            icalgeotype g;
            g.lat = std::clamp(*now.structuredLocation->latitude, -90.0, 90.0);
            g.lon = std::clamp(*now.structuredLocation->longitude, -180.0, 180.0);
            icalcomponent_add_property(ev, icalproperty_new_geo(g));
        }
        changed = true;
    }
    if (now.URL != before.URL) {
        removeAll(ev, ICAL_URL_PROPERTY);
        if (now.URL.isValid() && !now.URL.isEmpty())
            icalcomponent_add_property(ev, icalproperty_new_url(now.URL.toString(QUrl::FullyEncoded).toUtf8().constData()));
        changed = true;
    }
    // NotSupported is never written. Only Free is TRANSPARENT; Tentative and Unavailable also get
    // the busy-status X- property, and Busy gets OPAQUE alone.
    if (now.availability != before.availability && now.availability != Event::Availability::NotSupported) {
        removeAll(ev, ICAL_TRANSP_PROPERTY);
        removeX(ev, "X-MICROSOFT-CDO-BUSYSTATUS");
        icalcomponent_add_property(ev, icalproperty_new_transp(now.availability == Event::Availability::Free ? ICAL_TRANSP_TRANSPARENT
                                                                                                         : ICAL_TRANSP_OPAQUE));
        if (now.availability == Event::Availability::Tentative)
            addX(ev, "X-MICROSOFT-CDO-BUSYSTATUS", "TENTATIVE");
        else if (now.availability == Event::Availability::Unavailable)
            addX(ev, "X-MICROSOFT-CDO-BUSYSTATUS", "OOF");
        changed = true;
    }
    if (now.status != before.status) {
        removeAll(ev, ICAL_STATUS_PROPERTY);
        // Status None leaves the event without STATUS.
        switch (now.status) {
        case Event::Status::Confirmed: icalcomponent_add_property(ev, icalproperty_new_status(ICAL_STATUS_CONFIRMED)); break;
        case Event::Status::Tentative: icalcomponent_add_property(ev, icalproperty_new_status(ICAL_STATUS_TENTATIVE)); break;
        case Event::Status::Canceled: icalcomponent_add_property(ev, icalproperty_new_status(ICAL_STATUS_CANCELLED)); break;
        case Event::Status::None: break;
        }
        changed = true;
        scheduleChanged = true;
    }
    if (now.alarms != before.alarms) {
        // The title becomes the description of alarms created here.
        applyAlarms(ev, now.alarms, before.alarms, now.title.value_or(QString()));
        changed = true;
    }
    // When the model flags unreadable rules and holds none, existing RRULEs are cleared even if
    // the list looks unchanged. RDATE and EXDATE go only when no rule remains.
    if (options.writeRules
        && (now.recurrenceRules != before.recurrenceRules || (now.dropsUnreadableRules && now.recurrenceRules.isEmpty()))) {
        removeAll(ev, ICAL_RRULE_PROPERTY);
        if (now.recurrenceRules.isEmpty()) {
            removeAll(ev, ICAL_RDATE_PROPERTY);
            removeAll(ev, ICAL_EXDATE_PROPERTY);
        }
        IcalTimeValue form;
        // The form comes from the DTSTART now on the component, which the times block above may
        // just have rewritten, and is handed to IcalConvert::fromModel.
        if (icalproperty* ds = icalcomponent_get_first_property(ev, ICAL_DTSTART_PROPERTY)) {
            const icaltimetype t = icalproperty_get_dtstart(ds);
            form.isDate = t.is_date;
            form.isUtc = icaltime_is_utc(t);
            icalparameter* tz = icalproperty_get_first_parameter(ds, ICAL_TZID_PARAMETER);
            form.isFloating = !form.isDate && !form.isUtc && !tz;
        }
        for (const RecurrenceRule& r : now.recurrenceRules)
            icalcomponent_add_property(ev, icalproperty_new_rrule(IcalConvert::fromModel(r, form, TimeZones::local())));
        changed = true;
        scheduleChanged = true;
    }
    if (now.attendees != before.attendees) {
        applyAttendees(ev, now.attendees, before.attendees);
        // An organizer is added from the first user address only when the model has attendees,
        // never had an organizer and the event has no ORGANIZER property.
        if (!now.attendees.isEmpty() && !now.organizer && !before.organizer && !options.userEmails.isEmpty()
            && !icalcomponent_get_first_property(ev, ICAL_ORGANIZER_PROPERTY)) {
            // Invitations need an organizer: the user, by their first address.
            icalproperty* o = icalproperty_new_organizer(utf8(QStringLiteral("mailto:") + options.userEmails.first()).constData());
            icalcomponent_add_property(ev, o);
        }
        changed = true;
    }
    if (now.organizer != before.organizer) {
        removeAll(ev, ICAL_ORGANIZER_PROPERTY);
        if (now.organizer && !now.organizer->emailAddress.isEmpty()) {
            icalproperty* o = icalproperty_new_organizer(utf8(QStringLiteral("mailto:") + now.organizer->emailAddress).constData());
            if (!now.organizer->name.isEmpty())
                icalproperty_add_parameter(o, icalparameter_new_cn(utf8(now.organizer->name).constData()));
            icalcomponent_add_property(ev, o);
        }
        changed = true;
    }

    // SEQUENCE rises only for time, status or rule changes, and only when the event already has
    // one or has attendees: SEQUENCE:2 becomes 3, and an event with attendees and no SEQUENCE gets
    // 1. Attendee edits alone leave it unchanged.
    if (changed) {
        stamp(ev);
        icalproperty* seq = icalcomponent_get_first_property(ev, ICAL_SEQUENCE_PROPERTY);
        if (scheduleChanged && (seq || !now.attendees.isEmpty())) {
            const int n = seq ? icalproperty_get_sequence(seq) : 0;
            removeAll(ev, ICAL_SEQUENCE_PROPERTY);
            icalcomponent_add_property(ev, icalproperty_new_sequence(n + 1));
        }
    }
    return changed;
}

} // namespace IcalWriter
