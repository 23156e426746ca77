#include "calendar/EventStore.h"

#include <QDir>

// Scaffold: the vdir-backed implementation replaces these bodies.
struct EventStore::Private {
    Options options;
    int authorization = EventStore::NotDetermined;
};

EventStore::EventStore(Options options, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->options = std::move(options);
}

EventStore::~EventStore() = default;

QString EventStore::defaultLocalRoot()
{
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty())
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return data + QStringLiteral("/quillora/calendars");
}

int EventStore::authorizationStatus() const { return d->authorization; }
void EventStore::requestFullAccess(std::function<void(bool)> done)
{
    d->authorization = QDir().mkpath(d->options.localRoot) ? FullAccess : Denied;
    if (done)
        done(d->authorization == FullAccess);
}
QList<CalendarSourcePtr> EventStore::sources() const { return {}; }
QList<CalendarPtr> EventStore::calendars() const { return {}; }
CalendarPtr EventStore::calendarWithIdentifier(const QString&) const { return {}; }
CalendarPtr EventStore::defaultCalendarForNewEvents() const { return {}; }
QList<EventPtr> EventStore::events(const QDateTime&, const QDateTime&, const QList<CalendarPtr>&) const { return {}; }
EventPtr EventStore::calendarItem(const QString&) const { return {}; }
StoreResult EventStore::save(const EventPtr&, EventSpan) { return StoreError{StoreError::Kind::Io, {}}; }
StoreResult EventStore::remove(const EventPtr&, EventSpan) { return StoreError{StoreError::Kind::Io, {}}; }
StoreResult EventStore::respondToInvitation(const EventPtr&, Participant::Status, EventSpan)
{
    return StoreError{StoreError::Kind::Io, {}};
}
EventPtr EventStore::newEvent() const { return std::make_shared<Event>(); }
CalendarPtr EventStore::newCalendar() const { return std::make_shared<Calendar>(); }
StoreResult EventStore::saveCalendar(const CalendarPtr&) { return StoreError{StoreError::Kind::Io, {}}; }
void EventStore::refreshSourcesIfNecessary() { }
void EventStore::setUserEmailAddresses(const QStringList& a) { d->options.userEmailAddresses = a; }
void EventStore::setExtraVdirRoots(const QStringList& r) { d->options.extraVdirRoots = r; }
