/*
 * Holds an editable copy of one event's fields as Qt properties, fills it from a stored event or
 * for a new one, and writes it back through the store. Every setter goes through assign, which
 * emits the field's signal only on a real change. Both init paths start with resetFields. applyTo
 * folds the draft into an Event, and save applies it to a copy before handing that to the store.
 * m_hadUnshownRules and m_keepsStoredRecurrence let rules the editor cannot show survive a save
 * unless the user changes the repeat setting.
 */
#include "event/DraftEvent.h"

#include "calendar/EventStoreRef.h"
#include "calendar/EventStoreSingleton.h"
#include "calendar/EventTags.h"
#include "event/EventSummaryText.h"
#include "event/NewEventSave.h"
#include "event/StdoutLine.h"
#include "settings/Settings.h"
#include "util/Clock.h"

#include <QCoreApplication>
#include <QTimeZone>
#include <QUrlQuery>

namespace {

/// Whether the event repeats by rules the editor cannot show and rebuild: more than one rule,
/// a rule the store's model cannot hold (kept only in the file), or one the draft would
/// write back differently.
bool repeatsByUnshownRules(const Event& e)
{
    // Two rules always count as unshown. A single rule that canShow accepts still goes on to the
    // file check below.
    if (e.recurrenceRules.size() > 1
        || (!e.recurrenceRules.isEmpty() && !DraftRecurrenceRule::canShow(e.recurrenceRules.constFirst())))
        return true;
    const EventStoreRef* ref = e.storeRef.get();
    if (!ref || !ref->item)
        return false;
    // masterIndex is used when it is set (non-negative), otherwise componentIndex. An index
    // outside the item's components means there is nothing to check.
    const int index = ref->masterIndex >= 0 ? ref->masterIndex : ref->componentIndex;
    if (index < 0 || size_t(index) >= ref->item->components.size())
        return false;
    const auto& rules = ref->item->components[size_t(index)].rules;
    // True as soon as any rule of that component is flagged as not representable.
    return std::any_of(rules.begin(), rules.end(), [](const IcalRule& r) { return !r.representable; });
}

/// `day` at `hour`:00 plus `plusHours`; now when that time cannot be formed.
QDateTime atHour(const QDate& day, int hour, int plusHours)
{
    // For example, hour 14 with plusHours 1 gives 15:00 on `day`. Hour 23 with plusHours 1 rolls
    // to midnight of the next day through addSecs.
    const QDateTime t(day, QTime(hour, 0), Qt::LocalTime);
    // An invalid day, or a local time that does not exist, falls back to now.
    if (!day.isValid() || !t.isValid())
        return Clock::now().toLocalTime();
    return t.addSecs(qint64(plusHours) * 3600);
}

int currentHour()
{
    return Clock::now().toLocalTime().time().hour();
}

/// Alarms the editor cannot show (absolute times, relative to the end, placeholders); the
/// draft leaves them to the event.
bool isEditable(const Alarm& a)
{
    return a.relativeOffset.has_value() && !a.isPlaceholder && !a.relatedToEnd;
}

QString describe(const StoreError& e)
{
    // The file cause is appended in parentheses only when the message does not already contain it,
    // so it never appears twice.
    if (e.fileError && !e.message.contains(e.fileError->causeText()))
        return e.message + QStringLiteral(" (") + e.fileError->causeText() + QLatin1Char(')');
    return e.message;
}

} // namespace

DraftEvent::DraftEvent(EventStoreSingleton* store, QObject* parent)
    : QObject(parent)
    , m_store(store)
{
}

void DraftEvent::setStore(EventStoreSingleton* store)
{
    if (m_store == store)
        return;
    m_store = store;
    emit storeChanged();
}

// Compares with ==, so setting the current value emits nothing. The "changed" signal is reached
// through a member-function pointer.
template <typename T> void DraftEvent::assign(T& field, const T& value, void (DraftEvent::*changed)())
{
    if (field == value)
        return;
    field = value;
    emit(this->*changed)();
}

void DraftEvent::resetFields()
{
    // Set directly, with no signal. The setters below emit only for fields that differ from their
    // defaults.
    m_hadUnshownRules = false;
    setKeepsStoredRecurrence(false);
    setIsAllDay(false);
    setStartDate({});
    setEndDate({});
    setStructuredLocation(StructuredLocation {});
    setAvailability(int(Event::Availability::Busy));
    setCalendarItemIdentifier({});
    setCalendar({});
    setTitle({});
    setLocation({});
    setNotes({});
    setUrl({});
    setLastModifiedDate({});
    setCreationDate({});
    assign(m_timeZone, QByteArray(), &DraftEvent::timeZoneChanged);
    setHasAlarms(false);
    setHasRecurrenceRules(false);
    setHasAttendees(false);
    setHasNotes(false);
    setAttendees({});
    setAlarms({});
    // Has no setter or signal. It holds the stored rules that isRecurrenceChanged compares
    // against.
    m_recurrenceRules.clear();
    setDraftRecurrenceRule({});
    setOrganizer(std::nullopt);
    setStatus(int(Event::Status::None));
    setIsDetached(false);
    setOccurrenceDate({});
    setBirthdayContactIdentifier({});
    setIsReminder(false);
    setIsChecked(false);
    setMarkerColor(MarkerColorEnum::clear);
    setIsReadOnly(false);
    setRefreshCount(0);
    setHasRecurrenceEndToggle(false);
}

void DraftEvent::initForNewEvent(const QDateTime& date)
{
    resetFields();
    const int hour = currentHour();
    const QDate day = date.toLocalTime().date();
    // Starts at the next full hour, so at 14:xx the start is 15:00 on the chosen day. At 23:xx
    // plusHours is 0, which gives 23:00 and keeps the event on that day. The end is one hour
    // later.
    const QDateTime start = atHour(day, hour, hour == 23 ? 0 : 1);
    setStartDate(start);
    setEndDate(start.addSecs(3600));
    // The calendar is set before the probe below reads it.
    setCalendar(m_store ? m_store->defaultCalendar() : CalendarPtr());
    setAlarms(defaultAlarms());
    assign(m_timeZone, QTimeZone::systemTimeZoneId(), &DraftEvent::timeZoneChanged);
    // What a new event in that calendar reports; never saved.
    if (m_store) {
        EventPtr probe = m_store->eventStore()->newEvent();
        probe->calendar = m_calendar;
        // Only NotSupported is copied over. Otherwise the Busy set by resetFields stays.
        if (probe->availability == Event::Availability::NotSupported)
            setAvailability(int(Event::Availability::NotSupported));
    }
}

void DraftEvent::initFromEvent(const QVariant& event)
{
    const EventPtr e = event.value<EventPtr>();
    if (e)
        initFromEvent(*e);
}

void DraftEvent::initFromEvent(const Event& e)
{
    resetFields();
    setIsAllDay(e.isAllDay);
    if (e.isAllDay) {
        const int hour = currentHour();
        // An all-day event gets hours from the current time, so switching all-day off shows a slot
        // on its days. When the current hour is 23, the end is atHour(day, 23, 1), midnight after
        // the last day, which applyTo maps back.
        setStartDate(atHour(e.startDate.toLocalTime().date(), hour, hour == 23 ? 0 : 1));
        setEndDate(atHour(e.endDate.toLocalTime().date(), hour, hour == 23 ? 1 : 2));
    } else {
        setStartDate(e.startDate);
        setEndDate(e.endDate);
    }
    setStructuredLocation(e.structuredLocation);
    setAvailability(int(e.availability));
    setCalendarItemIdentifier(e.calendarItemIdentifier);
    setCalendar(e.calendar);
    setTitle(e.title.value_or(QString()));
    setLocation(e.location.value_or(QString()));
    // Tags are stripped from the text. Task, completed and marker state are read separately below
    // and recomposed by composeNotes in applyTo.
    setNotes(EventTags::stripTags(e.notes.value_or(QString())));
    setUrl(e.URL);
    setLastModifiedDate(e.lastModifiedDate);
    setCreationDate(e.creationDate);
    assign(m_timeZone, e.timeZone, &DraftEvent::timeZoneChanged);
    setHasAlarms(e.hasAlarms());
    setHasRecurrenceRules(e.hasRecurrenceRules());
    setHasAttendees(e.hasAttendees());
    setHasNotes(e.hasNotes());
    setAttendees(e.attendees);
    QList<Alarm> alarms;
    for (const Alarm& a : e.alarms)
        if (isEditable(a))
            alarms << a;
    // Only editable alarms enter the draft. applyTo puts the others back.
    setAlarms(alarms);
    m_recurrenceRules = e.recurrenceRules;
    if (!e.recurrenceRules.isEmpty())
        setDraftRecurrenceRule(DraftRecurrenceRule::fromRule(e.recurrenceRules.constFirst()));
    setOrganizer(e.organizer);
    setStatus(int(e.status));
    setIsDetached(e.isDetached);
    setOccurrenceDate(e.occurrenceDate);
    setBirthdayContactIdentifier(e.birthdayContactIdentifier);
    setIsReminder(EventTags::isTask(e));
    setIsChecked(EventTags::isCompleted(e));
    setMarkerColor(EventTags::markerColor(e).value_or(MarkerColorEnum::clear));
    setIsReadOnly(EventStore::isReadOnly(e));
    setHasRecurrenceEndToggle(
        !e.recurrenceRules.isEmpty() && e.recurrenceRules.constFirst().recurrenceEnd.endDate.isValid());
    m_hadUnshownRules = repeatsByUnshownRules(e);
    // The order matters here. setHasRecurrenceRules clears keepsStoredRecurrence when the flag
    // changes, so keeping is set afterwards to stick.
    if (m_hadUnshownRules) {
        setHasRecurrenceRules(true);
        setKeepsStoredRecurrence(true);
    }
}

// The recurrence setters called here can clear keepsStoredRecurrence, so it is copied after them.
// m_hadUnshownRules is copied last, without a signal.
void DraftEvent::copyValues(DraftEvent* o)
{
    if (!o || o == this)
        return;
    setIsAllDay(o->m_isAllDay);
    setStartDate(o->m_startDate);
    setEndDate(o->m_endDate);
    setStructuredLocation(o->m_structuredLocation);
    setAvailability(o->m_availability);
    setCalendarItemIdentifier(o->m_calendarItemIdentifier);
    setCalendar(o->m_calendar);
    setTitle(o->m_title);
    setLocation(o->m_location);
    setNotes(o->m_notes);
    setUrl(o->m_url);
    setLastModifiedDate(o->m_lastModifiedDate);
    setCreationDate(o->m_creationDate);
    assign(m_timeZone, o->m_timeZone, &DraftEvent::timeZoneChanged);
    setHasAlarms(o->m_hasAlarms);
    setHasRecurrenceRules(o->m_hasRecurrenceRules);
    setHasAttendees(o->m_hasAttendees);
    setHasNotes(o->m_hasNotes);
    setAttendees(o->m_attendees);
    setAlarms(o->m_alarms);
    m_recurrenceRules = o->m_recurrenceRules;
    setDraftRecurrenceRule(o->m_draftRecurrenceRule);
    setOrganizer(o->m_organizer);
    setStatus(o->m_status);
    setIsDetached(o->m_isDetached);
    setOccurrenceDate(o->m_occurrenceDate);
    setBirthdayContactIdentifier(o->m_birthdayContactIdentifier);
    setIsReminder(o->m_isReminder);
    setIsChecked(o->m_isChecked);
    setMarkerColor(o->m_markerColor);
    setIsReadOnly(o->m_isReadOnly);
    setRefreshCount(o->m_refreshCount);
    setHasRecurrenceEndToggle(o->m_hasRecurrenceEndToggle);
    setKeepsStoredRecurrence(o->m_keepsStoredRecurrence);
    m_hadUnshownRules = o->m_hadUnshownRules;
}

void DraftEvent::applyTo(Event& event) const
{
    event.timeZone = m_timeZone;
    event.isAllDay = m_isAllDay;
    event.startDate = m_startDate;
    // A reminder ends at its start.
    event.endDate = m_isReminder ? m_startDate : m_endDate;
    if (m_isAllDay) {
        event.startDate = event.startDate.toLocalTime().date().startOfDay();
        // A draft made late in the evening ends at midnight after the last day (see
        // `initFromEvent`); that midnight still belongs to the day before.
        const QDateTime endLocal = event.endDate.toLocalTime();
        QDate endDay = endLocal.date();
        // For example, a start at 15:00 on day 3 and an end at 00:00 on day 5 give endDay day 4.
        // The stored end is then 01:00 on day 4, one hour past that day's start.
        if (endLocal.time() == QTime(0, 0) && endDay > event.startDate.toLocalTime().date())
            endDay = endDay.addDays(-1);
        const QDateTime end = endDay.startOfDay();
        // Falls back to now when the day has no valid start.
        event.endDate = end.isValid() ? end.addSecs(3600) : Clock::now();
    }
    // A place with an empty title and no coordinate counts as no place.
    const bool emptyPlace
        = !m_structuredLocation || (m_structuredLocation->title.isEmpty() && !m_structuredLocation->hasCoordinate());
    event.structuredLocation = emptyPlace ? std::nullopt : m_structuredLocation;
    event.calendar = m_calendar;
    // An event that reports NotSupported keeps it whatever the draft holds.
    if (event.availability != Event::Availability::NotSupported)
        event.availability = Event::Availability(m_availability);
    QString title = m_title;
    if (title.isEmpty())
        title = qtTrId("NEW_EVENT"); // the current language, English where it has no text
    event.title = title;
    event.location = m_location.isEmpty() ? std::nullopt : std::optional<QString>(m_location);
    const QString notes
        = EventTags::composeNotes(m_notes, m_isReminder, m_isChecked, MarkerColorEnum::Value(m_markerColor));
    event.notes = notes.isEmpty() ? std::nullopt : std::optional<QString>(notes);
    event.URL = m_url;
    event.attendees = m_attendees;
    // Alarms the draft does not hold stay with the event; unchanged alarms stay in place.
    QList<Alarm> editable;
    QList<Alarm> others;
    for (const Alarm& a : std::as_const(event.alarms))
        (isEditable(a) ? editable : others) << a;
    // For example, an event with [A at -600, B absolute] and a draft [A] gives equal lists, so the
    // event's alarms stay in their order. A draft [C at -300] gives [C, B], with the draft's
    // alarms first.
    if (editable != m_alarms)
        event.alarms = m_alarms + others;
    if (!m_hasRecurrenceRules) {
        event.recurrenceRules.clear();
        // recurrenceRules is empty now, so only the stored file component's unrepresentable rules
        // can make this true.
        event.dropsUnreadableRules = repeatsByUnshownRules(event);
    } else if (isRecurrenceChanged())
        m_draftRecurrenceRule.writeInto(event);
}

StoreResult DraftEvent::save(const EventPtr& event, EventSpan span)
{
    StoreResult result;
    if (!event)
        result = StoreError { StoreError::Kind::InvalidEvent, QStringLiteral("no event to save into") };
    else if (!m_store)
        result = StoreError { StoreError::Kind::NotFound, QStringLiteral("no calendar store") };
    if (succeeded(result)) {
        // Saved through a copy, so a refused save leaves the caller's event as the store has it.
        auto working = std::make_shared<Event>(*event);
        applyTo(*working);
        result = m_store->eventStore()->save(working, span);
        if (succeeded(result))
            *event = *working;
    }
    // Every failure is also printed, including the two raised before the store is reached.
    if (!succeeded(result))
        writeStdoutLine(QStringLiteral("Error info: ") + describe(std::get<StoreError>(result)));
    return result;
}

QString DraftEvent::saveEvent(const QVariant& event, int span)
{
    // A span of 1 means this and future occurrences; any other value means this occurrence only.
    const StoreResult r = save(event.value<EventPtr>(), span == 1 ? EventSpan::FutureEvents : EventSpan::ThisEvent);
    return succeeded(r) ? QString() : describe(std::get<StoreError>(r));
}

NewEventSave* DraftEvent::saveAsNewEvent()
{
    return NewEventSave::start(this);
}

bool DraftEvent::isRecurrenceChanged() const
{
    // While a stored rule is being kept, nothing counts as changed, whatever the draft rule holds.
    if (m_keepsStoredRecurrence)
        return false;
    if (m_hasRecurrenceRules)
        return m_recurrenceRules.isEmpty() || !m_draftRecurrenceRule.matches(m_recurrenceRules.constFirst());
    // Ending the repeating of rules the model cannot hold is a change too.
    return !m_recurrenceRules.isEmpty() || m_hadUnshownRules;
}

bool DraftEvent::hasCustomRecurrence() const
{
    // Custom means either a kept rule the editor cannot show or a draft rule that is not plain.
    return m_hasRecurrenceRules && (m_keepsStoredRecurrence || !m_draftRecurrenceRule.isPlain());
}

int DraftEvent::currentUserStatus() const
{
    for (const Participant& p : m_attendees)
        if (p.isCurrentUser)
            return int(p.participantStatus);
    // 0 when the current user is not among the attendees.
    return 0;
}

bool DraftEvent::canRespond() const
{
    // The organizer cannot answer. Others can only when listed as the current user with one of the
    // four statuses below.
    if (m_organizer && m_organizer->isCurrentUser)
        return false;
    if (!m_hasAttendees)
        return false;
    for (const Participant& p : m_attendees) {
        if (!p.isCurrentUser)
            continue;
        switch (p.participantStatus) {
        case Participant::Status::Pending:
        case Participant::Status::Accepted:
        case Participant::Status::Declined:
        case Participant::Status::Tentative:
            return true;
        default:
            break;
        }
    }
    return false;
}

QUrl DraftEvent::mapsUrl(double latitude, double longitude) const
{
    // Uses six decimals. For example, 52.5 and 13.4 give "52.500000,13.400000", and a non-empty
    // location is appended in parentheses to the query text.
    const QString point = QString::number(latitude, 'f', 6) + QLatin1Char(',') + QString::number(longitude, 'f', 6);
    QUrl url(QStringLiteral("geo:") + point);
    QUrlQuery query;
    query.addQueryItem(
        QStringLiteral("q"), m_location.isEmpty() ? point : point + QLatin1Char('(') + m_location + QLatin1Char(')'));
    query.addQueryItem(QStringLiteral("z"), QStringLiteral("12")); // about 10 km across
    url.setQuery(query);
    return url;
}

QUrl DraftEvent::mapsWebUrl(double latitude, double longitude) const
{
    const QString lat = QString::number(latitude, 'f', 6);
    const QString lon = QString::number(longitude, 'f', 6);
    QUrl url(QStringLiteral("https://www.openstreetmap.org/"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("mlat"), lat);
    query.addQueryItem(QStringLiteral("mlon"), lon);
    url.setQuery(query);
    // The fragment repeats zoom 12 and the point as map=12/lat/lon.
    url.setFragment(QStringLiteral("map=12/%1/%2").arg(lat, lon));
    return url;
}

bool DraftEvent::needsSaveOnClose(const QVariant& event) const
{
    const EventPtr e = event.value<EventPtr>();
    if (!e)
        return false;
    // A save is needed when the event has no title, its title differs, or its completed state
    // differs from the checkbox.
    return !e->title || *e->title != m_title || EventTags::isCompleted(*e) != m_isChecked;
}

QString DraftEvent::respondToInvitation(const QVariant& event, int status)
{
    QString why;
    const EventPtr e = event.value<EventPtr>();
    if (e && m_store && m_hasAttendees && canRespond()) {
        const StoreResult r
            = m_store->eventStore()->respondToInvitation(e, Participant::Status(status), EventSpan::ThisEvent);
        if (succeeded(r))
            setAttendees(e->attendees);
        else
            why = describe(std::get<StoreError>(r));
    }
    // Increments on every call, even when nothing was sent or the store refused, so bound views
    // reload either way.
    setRefreshCount(m_refreshCount + 1);
    return why;
}

QString DraftEvent::removeEvent(const QVariant& event, int span)
{
    const EventPtr e = event.value<EventPtr>();
    // A missing event or store returns the same empty text as success.
    if (!e || !m_store)
        return {};
    const StoreResult r
        = m_store->eventStore()->remove(e, span == 1 ? EventSpan::FutureEvents : EventSpan::ThisEvent);
    if (succeeded(r))
        return {};
    const QString why = describe(std::get<StoreError>(r));
    writeStdoutLine(QStringLiteral("Error info: ") + why);
    return why;
}

QVariantList DraftEvent::attendeeRows() const
{
    QVariantList rows;
    for (const Participant& p : m_attendees)
        rows << EventSummaryText::attendeeRow(p);
    return rows;
}

QList<Alarm> DraftEvent::defaultAlarms() const
{
    QList<Alarm> out;
    if (!m_store || !m_store->settings())
        return out;
    for (int offset : { m_store->settings()->defaultAlarm1(), m_store->settings()->defaultAlarm2() })
        if (offset != -1)
            out << Alarm::withOffset(offset);
    return out;
}

// Field setters: each announces a real change only.
void DraftEvent::setIsAllDay(bool v)
{
    assign(m_isAllDay, v, &DraftEvent::isAllDayChanged);
}
void DraftEvent::setStartDate(const QDateTime& v)
{
    assign(m_startDate, v, &DraftEvent::startDateChanged);
}
void DraftEvent::setEndDate(const QDateTime& v)
{
    assign(m_endDate, v, &DraftEvent::endDateChanged);
}
void DraftEvent::setStructuredLocation(const std::optional<StructuredLocation>& v)
{
    assign(m_structuredLocation, v, &DraftEvent::structuredLocationChanged);
}
void DraftEvent::setStructuredLocationValue(const QString& title, bool hasCoordinate, double latitude, double longitude)
{
    // Latitude and longitude are set only when hasCoordinate is true, otherwise they stay empty.
    StructuredLocation place { title, std::nullopt, std::nullopt };
    if (hasCoordinate) {
        place.latitude = latitude;
        place.longitude = longitude;
    }
    setStructuredLocation(place);
}
void DraftEvent::setAvailability(int v)
{
    assign(m_availability, v, &DraftEvent::availabilityChanged);
}
void DraftEvent::setCalendarItemIdentifier(const QString& v)
{
    assign(m_calendarItemIdentifier, v, &DraftEvent::calendarItemIdentifierChanged);
}
void DraftEvent::setCalendar(const CalendarPtr& v)
{
    assign(m_calendar, v, &DraftEvent::calendarChanged);
}
void DraftEvent::setCalendarIdentifier(const QString& id)
{
    // An empty id or no store clears the calendar.
    setCalendar(m_store && !id.isEmpty() ? m_store->eventStore()->calendarWithIdentifier(id) : CalendarPtr());
}
void DraftEvent::setTitle(const QString& v)
{
    assign(m_title, v, &DraftEvent::titleChanged);
}
void DraftEvent::setLocation(const QString& v)
{
    assign(m_location, v, &DraftEvent::locationChanged);
}
void DraftEvent::setNotes(const QString& v)
{
    assign(m_notes, v, &DraftEvent::notesChanged);
}
void DraftEvent::setUrl(const QUrl& v)
{
    assign(m_url, v, &DraftEvent::urlChanged);
}
void DraftEvent::setLastModifiedDate(const QDateTime& v)
{
    assign(m_lastModifiedDate, v, &DraftEvent::lastModifiedDateChanged);
}
void DraftEvent::setCreationDate(const QDateTime& v)
{
    assign(m_creationDate, v, &DraftEvent::creationDateChanged);
}
void DraftEvent::setTimeZone(const QString& v)
{
    // The zone id is kept as UTF-8 bytes, the form the event's timeZone field takes.
    assign(m_timeZone, v.toUtf8(), &DraftEvent::timeZoneChanged);
}
void DraftEvent::setHasAlarms(bool v)
{
    assign(m_hasAlarms, v, &DraftEvent::hasAlarmsChanged);
}
void DraftEvent::setHasRecurrenceRules(bool v)
{
    // Turning repeating on or off drops a kept stored rule before the flag changes.
    if (v != m_hasRecurrenceRules)
        setKeepsStoredRecurrence(false);
    assign(m_hasRecurrenceRules, v, &DraftEvent::hasRecurrenceRulesChanged);
}
void DraftEvent::setHasAttendees(bool v)
{
    assign(m_hasAttendees, v, &DraftEvent::hasAttendeesChanged);
}
void DraftEvent::setHasNotes(bool v)
{
    assign(m_hasNotes, v, &DraftEvent::hasNotesChanged);
}
void DraftEvent::setAttendees(const QList<Participant>& v)
{
    assign(m_attendees, v, &DraftEvent::attendeesChanged);
}
void DraftEvent::setAlarms(const QList<Alarm>& v)
{
    assign(m_alarms, v, &DraftEvent::alarmsChanged);
}
QList<int> DraftEvent::alarmOffsets() const
{
    QList<int> out;
    for (const Alarm& a : m_alarms)
        out << int(a.relativeOffset.value_or(0));
    return out;
}
void DraftEvent::setAlarmOffsets(const QList<int>& offsets)
{
    QList<Alarm> alarms;
    for (int o : offsets)
        alarms << Alarm::withOffset(o);
    setAlarms(alarms);
}
void DraftEvent::setDraftRecurrenceRule(const DraftRecurrenceRule& v)
{
    // Any different draft rule also ends keeping the stored one.
    if (!(v == m_draftRecurrenceRule))
        setKeepsStoredRecurrence(false);
    assign(m_draftRecurrenceRule, v, &DraftEvent::draftRecurrenceRuleChanged);
}
void DraftEvent::setOrganizer(const std::optional<Participant>& v)
{
    assign(m_organizer, v, &DraftEvent::organizerChanged);
}
void DraftEvent::setStatus(int v)
{
    assign(m_status, v, &DraftEvent::statusChanged);
}
void DraftEvent::setIsDetached(bool v)
{
    assign(m_isDetached, v, &DraftEvent::isDetachedChanged);
}
void DraftEvent::setOccurrenceDate(const QDateTime& v)
{
    assign(m_occurrenceDate, v, &DraftEvent::occurrenceDateChanged);
}
void DraftEvent::setBirthdayContactIdentifier(const QString& v)
{
    assign(m_birthdayContactIdentifier, v, &DraftEvent::birthdayContactIdentifierChanged);
}
void DraftEvent::setIsReminder(bool v)
{
    assign(m_isReminder, v, &DraftEvent::isReminderChanged);
}
void DraftEvent::setIsChecked(bool v)
{
    assign(m_isChecked, v, &DraftEvent::isCheckedChanged);
}
void DraftEvent::setMarkerColor(int v)
{
    assign(m_markerColor, v, &DraftEvent::markerColorChanged);
}
void DraftEvent::setIsReadOnly(bool v)
{
    assign(m_isReadOnly, v, &DraftEvent::isReadOnlyChanged);
}
void DraftEvent::setRefreshCount(int v)
{
    assign(m_refreshCount, v, &DraftEvent::refreshCountChanged);
}
void DraftEvent::setHasRecurrenceEndToggle(bool v)
{
    assign(m_hasRecurrenceEndToggle, v, &DraftEvent::hasRecurrenceEndToggleChanged);
}
void DraftEvent::setKeepsStoredRecurrence(bool v)
{
    assign(m_keepsStoredRecurrence, v, &DraftEvent::keepsStoredRecurrenceChanged);
}
