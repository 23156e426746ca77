#pragma once

#include "calendar/Alarm.h"
#include "calendar/Calendar.h"
#include "calendar/Participant.h"
#include "calendar/RecurrenceRule.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

/// A place with an optional coordinate (LOCATION + GEO).
struct StructuredLocation {
    QString title;
    std::optional<double> latitude;
    std::optional<double> longitude;
    bool hasCoordinate() const { return latitude.has_value() && longitude.has_value(); }
    friend bool operator==(const StructuredLocation&, const StructuredLocation&) = default;
};

/// Opaque link from an event back to what the store keeps for it (file, occurrence,
/// original values). Defined by the store; callers never look inside.
struct EventStoreRef;

/// One event, or one occurrence of a repeating event, as the store hands it out. Events are
/// shared objects with identity: the same occurrence asked twice in one fetch is the same
/// object. Changing fields changes only this object until the store saves it.
class Event {
public:
    enum class Availability { NotSupported = -1, Busy = 0, Free, Tentative, Unavailable };
    enum class Status { None, Confirmed, Tentative, Canceled };

    std::optional<QString> title;
    QDateTime startDate;
    QDateTime endDate;
    bool isAllDay = false;
    CalendarPtr calendar;
    std::optional<QString> notes;
    std::optional<QString> location;
    std::optional<StructuredLocation> structuredLocation;
    QUrl URL;
    Availability availability = Availability::Busy;
    QList<Alarm> alarms;
    QList<RecurrenceRule> recurrenceRules;
    QList<Participant> attendees;
    std::optional<Participant> organizer;
    Status status = Status::None;
    bool isDetached = false;          ///< an occurrence changed on its own (has a RECURRENCE-ID)
    /// When saving: also remove the rules `recurrenceRules` cannot hold (BYHOUR and the like),
    /// which are otherwise kept in the file as they are. Set when the user ends the repeating;
    /// a request to the writer, never read from a file nor cached.
    bool dropsUnreadableRules = false;
    QDateTime occurrenceDate;         ///< original start of this occurrence
    QString birthdayContactIdentifier;
    QString eventIdentifier;          ///< identifies the event (series) across runs
    QString calendarItemIdentifier;   ///< identifies the item for `calendarItem`
    QDateTime creationDate;
    QDateTime lastModifiedDate;
    QByteArray timeZone;              ///< IANA id; empty = floating (or all-day)

    bool hasAlarms() const;           ///< visible alarms only (placeholders do not count)
    bool hasAttendees() const { return !attendees.isEmpty(); }
    bool hasNotes() const { return notes.has_value() && !notes->isEmpty(); }
    bool hasRecurrenceRules() const { return !recurrenceRules.isEmpty(); }

    /// The store's bookkeeping; null for an event the store has not saved yet. Never changed
    /// after the store makes it, so copies of an event may share it.
    std::shared_ptr<const EventStoreRef> storeRef;
};
using EventPtr = std::shared_ptr<Event>;
