#pragma once

#include "calendar/EventStore.h"
#include "calendar/EventStoreSingleton.h"
#include "calendar/MarkerColorEnum.h"
#include "event/DraftRecurrenceRule.h"
#include "event/NewEventSave.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <optional>


/// The editable working copy of one calendar event. The dialogs own it; the editor and its
/// sections change its fields; only `save` writes it back into a store event. The task and
/// marker tags of the notes are separate fields here (`isReminder`, `isChecked`,
/// `markerColor`) and go back in front of the notes on save. Every field but
/// `recurrenceRules` announces its changes. Main thread only.
class DraftEvent : public QObject {
    Q_OBJECT
    Q_PROPERTY(EventStoreSingleton* store READ store WRITE setStore NOTIFY storeChanged)

    Q_PROPERTY(bool isAllDay READ isAllDay WRITE setIsAllDay NOTIFY isAllDayChanged)
    Q_PROPERTY(QDateTime startDate READ startDate WRITE setStartDate NOTIFY startDateChanged)
    Q_PROPERTY(QDateTime endDate READ endDate WRITE setEndDate NOTIFY endDateChanged)
    /// The place's name and coordinate; see `setStructuredLocationValue`.
    Q_PROPERTY(QString structuredLocationTitle READ structuredLocationTitle NOTIFY structuredLocationChanged)
    Q_PROPERTY(
        bool structuredLocationHasCoordinate READ structuredLocationHasCoordinate NOTIFY structuredLocationChanged)
    Q_PROPERTY(double structuredLocationLatitude READ structuredLocationLatitude NOTIFY structuredLocationChanged)
    Q_PROPERTY(double structuredLocationLongitude READ structuredLocationLongitude NOTIFY structuredLocationChanged)
    /// An `Event::Availability` value: -1 not supported, 0 busy, 1 free, 2 tentative, 3 unavailable.
    Q_PROPERTY(int availability READ availability WRITE setAvailability NOTIFY availabilityChanged)
    Q_PROPERTY(QString calendarItemIdentifier READ calendarItemIdentifier NOTIFY calendarItemIdentifierChanged)
    /// The calendar by identifier; empty without one. Setting an unknown identifier clears it.
    Q_PROPERTY(QString calendarIdentifier READ calendarIdentifier WRITE setCalendarIdentifier NOTIFY calendarChanged)
    Q_PROPERTY(QString calendarTitle READ calendarTitle NOTIFY calendarChanged)
    /// "#AARRGGBB"; empty without a calendar.
    Q_PROPERTY(QString calendarColor READ calendarColor NOTIFY calendarChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString location READ location WRITE setLocation NOTIFY locationChanged)
    /// The user's text, without task or marker tags.
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY notesChanged)
    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(QDateTime lastModifiedDate READ lastModifiedDate NOTIFY lastModifiedDateChanged)
    Q_PROPERTY(QDateTime creationDate READ creationDate NOTIFY creationDateChanged)
    /// IANA id; empty for floating times.
    Q_PROPERTY(QString timeZone READ timeZone WRITE setTimeZone NOTIFY timeZoneChanged)
    Q_PROPERTY(bool hasAlarms READ hasAlarms WRITE setHasAlarms NOTIFY hasAlarmsChanged)
    Q_PROPERTY(
        bool hasRecurrenceRules READ hasRecurrenceRules WRITE setHasRecurrenceRules NOTIFY hasRecurrenceRulesChanged)
    Q_PROPERTY(bool hasAttendees READ hasAttendees WRITE setHasAttendees NOTIFY hasAttendeesChanged)
    Q_PROPERTY(bool hasNotes READ hasNotes WRITE setHasNotes NOTIFY hasNotesChanged)
    Q_PROPERTY(int attendeeCount READ attendeeCount NOTIFY attendeesChanged)
    /// The attendees as rows for the summary (see `EventSummaryText::attendeeRow`).
    Q_PROPERTY(QVariantList attendeeRows READ attendeeRows NOTIFY attendeesChanged)
    /// The alarms as offsets in seconds from the start (negative: before), in order.
    Q_PROPERTY(QList<int> alarmOffsets READ alarmOffsets WRITE setAlarmOffsets NOTIFY alarmsChanged)
    Q_PROPERTY(DraftRecurrenceRule draftRecurrenceRule READ draftRecurrenceRule WRITE setDraftRecurrenceRule NOTIFY
            draftRecurrenceRuleChanged)
    Q_PROPERTY(bool hasOrganizer READ hasOrganizer NOTIFY organizerChanged)
    Q_PROPERTY(QString organizerEmail READ organizerEmail NOTIFY organizerChanged)
    /// An `Event::Status` value.
    Q_PROPERTY(int status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool isDetached READ isDetached NOTIFY isDetachedChanged)
    Q_PROPERTY(QDateTime occurrenceDate READ occurrenceDate NOTIFY occurrenceDateChanged)
    Q_PROPERTY(QString birthdayContactIdentifier READ birthdayContactIdentifier NOTIFY birthdayContactIdentifierChanged)
    Q_PROPERTY(bool isReminder READ isReminder WRITE setIsReminder NOTIFY isReminderChanged)
    Q_PROPERTY(bool isChecked READ isChecked WRITE setIsChecked NOTIFY isCheckedChanged)
    /// A `MarkerColorEnum::Value`.
    Q_PROPERTY(int markerColor READ markerColor WRITE setMarkerColor NOTIFY markerColorChanged)
    Q_PROPERTY(bool isReadOnly READ isReadOnly NOTIFY isReadOnlyChanged)
    Q_PROPERTY(int refreshCount READ refreshCount WRITE setRefreshCount NOTIFY refreshCountChanged)
    Q_PROPERTY(bool hasRecurrenceEndToggle READ hasRecurrenceEndToggle WRITE setHasRecurrenceEndToggle NOTIFY
            hasRecurrenceEndToggleChanged)
    /// The event repeats by rules the editor cannot show (several rules, parts such as BYHOUR
    /// or BYWEEKNO); they are kept as stored until the user changes the recurrence.
    Q_PROPERTY(bool keepsStoredRecurrence READ keepsStoredRecurrence NOTIFY keepsStoredRecurrenceChanged)

public:
    explicit DraftEvent(EventStoreSingleton* store = nullptr, QObject* parent = nullptr);

    EventStoreSingleton* store() const { return m_store; }
    void setStore(EventStoreSingleton* store);

    /// Resets every field to a new event on `date`'s day: the next full hour (23:00 late in the
    /// evening), one hour long, in the default calendar, with the default alarms.
    Q_INVOKABLE void initForNewEvent(const QDateTime& date);
    /// Resets every field from a stored event (an `EventPtr` in a QVariant, as lists hand it out).
    Q_INVOKABLE void initFromEvent(const QVariant& event);
    void initFromEvent(const Event& event);
    /// Copies every field of `other`, each announcing its change.
    Q_INVOKABLE void copyValues(DraftEvent* other);

    /// Writes the fields into `event` without saving.
    void applyTo(Event& event) const;
    /// Writes the fields into `event` and saves it with `span`. On failure the line
    /// "Error info: <why>" goes to standard output, `event` stays as it was and the draft as
    /// typed; the result says why (read-only, changed by another program, disk full, …).
    StoreResult save(const EventPtr& event, EventSpan span);
    /// `save` for QML: `event` an `EventPtr` in a QVariant, `span` 0 (this event) or 1 (also
    /// future ones). Returns "" on success, else why the save failed.
    Q_INVOKABLE QString saveEvent(const QVariant& event, int span);
    /// The new-event dialog's Done: saves a copy of this draft as a new event on the next
    /// turn of the event loop, and again a little later. The returned sequence tells how the
    /// first save went (`firstSaveDone`) and ends by itself; null without a store.
    Q_INVOKABLE NewEventSave* saveAsNewEvent();

    /// Whether saving would change the event's recurrence (switched off, or a rule other
    /// than its first one).
    Q_INVOKABLE bool isRecurrenceChanged() const;
    /// Recurrence on, with a rule that names days, months or positions, or rules kept as stored.
    Q_INVOKABLE bool hasCustomRecurrence() const;
    /// The participation status (a `Participant::Status` value) of the first attendee that
    /// is the user; 0 when there is none.
    Q_INVOKABLE int currentUserStatus() const;
    /// Whether the user is invited (pending, accepted, declined or tentative) to an event
    /// someone else organises.
    Q_INVOKABLE bool canRespond() const;
    /// Where "open in maps" goes for a coordinate: a geo: URI named after `location`, with
    /// a zoom that shows about 10 km around the point.
    Q_INVOKABLE QUrl mapsUrl(double latitude, double longitude) const;
    /// The same place on openstreetmap.org, for systems without a maps application.
    Q_INVOKABLE QUrl mapsWebUrl(double latitude, double longitude) const;
    /// Whether the event dialog saves when it closes: the title or the task's completion
    /// differs from the stored `event` (an `EventPtr` in a QVariant), or it has no title.
    Q_INVOKABLE bool needsSaveOnClose(const QVariant& event) const;
    /// Answers an invitation (`status` a `Participant::Status` value) when the user can
    /// respond, takes the answer into `attendees`, and raises `refreshCount` in any case.
    /// Returns "" on success, else why it failed.
    Q_INVOKABLE QString respondToInvitation(const QVariant& event, int status);
    /// Removes the stored `event` (an `EventPtr` in a QVariant) with `span` 0 (this event)
    /// or 1 (also future ones). Returns "" on success, else why it failed.
    Q_INVOKABLE QString removeEvent(const QVariant& event, int span);
    /// The alarms of the "defaultAlarm1" and "defaultAlarm2" settings, in that order (-1: none).
    QList<Alarm> defaultAlarms() const;

    // Fields.
    bool isAllDay() const { return m_isAllDay; }
    void setIsAllDay(bool v);
    QDateTime startDate() const { return m_startDate; }
    void setStartDate(const QDateTime& v);
    QDateTime endDate() const { return m_endDate; }
    void setEndDate(const QDateTime& v);
    std::optional<StructuredLocation> structuredLocation() const { return m_structuredLocation; }
    void setStructuredLocation(const std::optional<StructuredLocation>& v);
    /// Sets the place by name, with a coordinate when `hasCoordinate`.
    Q_INVOKABLE void setStructuredLocationValue(
        const QString& title, bool hasCoordinate, double latitude, double longitude);
    QString structuredLocationTitle() const { return m_structuredLocation ? m_structuredLocation->title : QString(); }
    bool structuredLocationHasCoordinate() const
    {
        return m_structuredLocation && m_structuredLocation->hasCoordinate();
    }
    double structuredLocationLatitude() const
    {
        return m_structuredLocation ? m_structuredLocation->latitude.value_or(0) : 0;
    }
    double structuredLocationLongitude() const
    {
        return m_structuredLocation ? m_structuredLocation->longitude.value_or(0) : 0;
    }
    int availability() const { return m_availability; }
    void setAvailability(int v);
    QString calendarItemIdentifier() const { return m_calendarItemIdentifier; }
    void setCalendarItemIdentifier(const QString& v);
    CalendarPtr calendar() const { return m_calendar; }
    void setCalendar(const CalendarPtr& v);
    QString calendarIdentifier() const { return m_calendar ? m_calendar->calendarIdentifier : QString(); }
    void setCalendarIdentifier(const QString& id);
    QString calendarTitle() const { return m_calendar ? m_calendar->title : QString(); }
    QString calendarColor() const { return m_calendar ? m_calendar->color.toArgbHex() : QString(); }
    QString title() const { return m_title; }
    void setTitle(const QString& v);
    QString location() const { return m_location; }
    void setLocation(const QString& v);
    QString notes() const { return m_notes; }
    void setNotes(const QString& v);
    QUrl url() const { return m_url; }
    void setUrl(const QUrl& v);
    QDateTime lastModifiedDate() const { return m_lastModifiedDate; }
    void setLastModifiedDate(const QDateTime& v);
    QDateTime creationDate() const { return m_creationDate; }
    void setCreationDate(const QDateTime& v);
    QString timeZone() const { return QString::fromUtf8(m_timeZone); }
    void setTimeZone(const QString& v);
    bool hasAlarms() const { return m_hasAlarms; }
    void setHasAlarms(bool v);
    bool hasRecurrenceRules() const { return m_hasRecurrenceRules; }
    void setHasRecurrenceRules(bool v);
    bool hasAttendees() const { return m_hasAttendees; }
    void setHasAttendees(bool v);
    bool hasNotes() const { return m_hasNotes; }
    void setHasNotes(bool v);
    QList<Participant> attendees() const { return m_attendees; }
    void setAttendees(const QList<Participant>& v);
    int attendeeCount() const { return int(m_attendees.size()); }
    QVariantList attendeeRows() const;
    QList<Alarm> alarms() const { return m_alarms; }
    void setAlarms(const QList<Alarm>& v);
    QList<int> alarmOffsets() const;
    void setAlarmOffsets(const QList<int>& offsets);
    /// The event's rules as read, kept to compare with; not announced.
    QList<RecurrenceRule> recurrenceRules() const { return m_recurrenceRules; }
    void setRecurrenceRules(const QList<RecurrenceRule>& v) { m_recurrenceRules = v; }
    DraftRecurrenceRule draftRecurrenceRule() const { return m_draftRecurrenceRule; }
    void setDraftRecurrenceRule(const DraftRecurrenceRule& v);
    std::optional<Participant> organizer() const { return m_organizer; }
    void setOrganizer(const std::optional<Participant>& v);
    bool hasOrganizer() const { return m_organizer.has_value(); }
    QString organizerEmail() const { return m_organizer ? m_organizer->emailAddress : QString(); }
    int status() const { return m_status; }
    void setStatus(int v);
    bool isDetached() const { return m_isDetached; }
    void setIsDetached(bool v);
    QDateTime occurrenceDate() const { return m_occurrenceDate; }
    void setOccurrenceDate(const QDateTime& v);
    QString birthdayContactIdentifier() const { return m_birthdayContactIdentifier; }
    void setBirthdayContactIdentifier(const QString& v);
    bool isReminder() const { return m_isReminder; }
    void setIsReminder(bool v);
    bool isChecked() const { return m_isChecked; }
    void setIsChecked(bool v);
    int markerColor() const { return m_markerColor; }
    void setMarkerColor(int v);
    bool isReadOnly() const { return m_isReadOnly; }
    void setIsReadOnly(bool v);
    int refreshCount() const { return m_refreshCount; }
    void setRefreshCount(int v);
    bool hasRecurrenceEndToggle() const { return m_hasRecurrenceEndToggle; }
    void setHasRecurrenceEndToggle(bool v);
    bool keepsStoredRecurrence() const { return m_keepsStoredRecurrence; }

signals:
    void storeChanged();
    void isAllDayChanged();
    void startDateChanged();
    void endDateChanged();
    void structuredLocationChanged();
    void availabilityChanged();
    void calendarItemIdentifierChanged();
    void calendarChanged();
    void titleChanged();
    void locationChanged();
    void notesChanged();
    void urlChanged();
    void lastModifiedDateChanged();
    void creationDateChanged();
    void timeZoneChanged();
    void hasAlarmsChanged();
    void hasRecurrenceRulesChanged();
    void hasAttendeesChanged();
    void hasNotesChanged();
    void attendeesChanged();
    void alarmsChanged();
    void draftRecurrenceRuleChanged();
    void organizerChanged();
    void statusChanged();
    void isDetachedChanged();
    void occurrenceDateChanged();
    void birthdayContactIdentifierChanged();
    void isReminderChanged();
    void isCheckedChanged();
    void markerColorChanged();
    void isReadOnlyChanged();
    void refreshCountChanged();
    void hasRecurrenceEndToggleChanged();
    void keepsStoredRecurrenceChanged();

private:
    /// Every field at its plain initial value (no calendar, time zone or alarms).
    void resetFields();
    void setKeepsStoredRecurrence(bool v);
    template <typename T> void assign(T& field, const T& value, void (DraftEvent::*changed)());

    // Guarded: a new event's second save may run after the store has gone away.
    QPointer<EventStoreSingleton> m_store;

    bool m_isAllDay = false;
    QDateTime m_startDate;
    QDateTime m_endDate;
    std::optional<StructuredLocation> m_structuredLocation = StructuredLocation {};
    int m_availability = int(Event::Availability::Busy);
    QString m_calendarItemIdentifier;
    CalendarPtr m_calendar;
    QString m_title;
    QString m_location;
    QString m_notes;
    QUrl m_url;
    QDateTime m_lastModifiedDate;
    QDateTime m_creationDate;
    QByteArray m_timeZone;
    bool m_hasAlarms = false;
    bool m_hasRecurrenceRules = false;
    bool m_hasAttendees = false;
    bool m_hasNotes = false;
    QList<Participant> m_attendees;
    QList<Alarm> m_alarms;
    QList<RecurrenceRule> m_recurrenceRules;
    DraftRecurrenceRule m_draftRecurrenceRule;
    std::optional<Participant> m_organizer;
    int m_status = int(Event::Status::None);
    bool m_isDetached = false;
    QDateTime m_occurrenceDate;
    QString m_birthdayContactIdentifier;
    bool m_isReminder = false;
    bool m_isChecked = false;
    int m_markerColor = MarkerColorEnum::clear;
    bool m_isReadOnly = false;
    int m_refreshCount = 0;
    bool m_hasRecurrenceEndToggle = false;
    bool m_keepsStoredRecurrence = false;
    // The stored event repeats by rules the model cannot hold.
    bool m_hadUnshownRules = false;
};
