#include "calendar/EventStoreSingleton.h"

#include "calendar/EventOrder.h"
#include "calendar/EventTags.h"
#include "settings/Settings.h"
#include "util/DateUtils.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>
#include <QSet>
#include <algorithm>

EventStoreSingleton::EventStoreSingleton(EventStore::Options options, Settings* settings, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_runRoots(options.extraVdirRoots)
{
    options.extraVdirRoots = effectiveVdirRoots();
    options.userEmailAddresses = m_settings->userEmailAddresses();
    options.contactFolders = m_settings->contactFolders();
    m_store = new EventStore(std::move(options), this);

    connect(m_store, &EventStore::storeChanged, this, &EventStoreSingleton::storeChanged);
    connect(m_settings, &Settings::vdirRootsChanged, this,
            [this] { m_store->setExtraVdirRoots(effectiveVdirRoots()); });
    connect(m_settings, &Settings::contactFoldersChanged, this,
            [this] { m_store->setContactFolders(m_settings->contactFolders()); });
    connect(m_settings, &Settings::userEmailAddressesChanged, this,
            [this] { m_store->setUserEmailAddresses(m_settings->userEmailAddresses()); });
    connect(m_settings, &Settings::unselectedCalendarIdsChanged, this, &EventStoreSingleton::selectedCalendarsChanged);
    connect(m_settings, &Settings::defaultCalendarIdChanged, this, &EventStoreSingleton::defaultCalendarChanged);
}

EventStoreSingleton::~EventStoreSingleton() = default;

QStringList EventStoreSingleton::effectiveVdirRoots() const
{
    QStringList roots = m_settings->vdirRoots();
    for (const QString& r : m_runRoots) {
        if (!roots.contains(r))
            roots << r;
    }
    return roots;
}

int EventStoreSingleton::authorizationStatus() const { return m_store->authorizationStatus(); }

void EventStoreSingleton::requestFullAccess(std::function<void(bool)> done)
{
    QPointer<EventStoreSingleton> self(this);
    m_store->requestFullAccess([self, done = std::move(done)](bool granted) {
        if (self)
            emit self->authorizationStatusChanged();
        if (done)
            done(granted);
    });
}

void EventStoreSingleton::requestFullAccess() { requestFullAccess(nullptr); }

bool EventStoreSingleton::requestFullAccessAndWait()
{
    bool answered = false;
    bool granted = false;
    QEventLoop loop;
    requestFullAccess([&](bool ok) {
        answered = true;
        granted = ok;
        loop.quit();
    });
    if (!answered)
        loop.exec();
    return granted;
}

EventStore::Options EventStoreSingleton::userOptions(const QStringList& runRoots)
{
    EventStore::Options options;
    options.localRoot = EventStore::defaultLocalRoot();
    options.cacheFolder = EventStore::defaultCacheFolder();
    for (const QString& root : runRoots)
        options.extraVdirRoots << QFileInfo(root).absoluteFilePath();
    return options;
}

QList<CalendarPtr> EventStoreSingleton::selectedCalendars() const
{
    const QStringList hiddenList = m_settings->unselectedCalendarIds();
    QList<CalendarPtr> all = m_store->calendars();
    if (hiddenList.isEmpty())
        return all;
    const QSet<QString> hidden(hiddenList.cbegin(), hiddenList.cend());
    all.removeIf([&](const CalendarPtr& c) { return !c || hidden.contains(c->calendarIdentifier); });
    return all;
}

void EventStoreSingleton::setSelectedCalendars(const QList<CalendarPtr>& shown)
{
    QSet<QString> shownIds;
    for (const CalendarPtr& c : shown) {
        if (c)
            shownIds.insert(c->calendarIdentifier);
    }
    QStringList hidden;
    for (const CalendarPtr& c : m_store->calendars()) {
        if (c && !shownIds.contains(c->calendarIdentifier))
            hidden << c->calendarIdentifier;
    }
    m_settings->setUnselectedCalendarIds(hidden);
}

CalendarPtr EventStoreSingleton::defaultCalendar() const
{
    const QString id = m_settings->defaultCalendarId();
    if (!id.isEmpty()) {
        for (const CalendarPtr& c : m_store->calendars()) {
            if (c && c->calendarIdentifier == id)
                return c;
        }
    }
    if (m_store->authorizationStatus() == EventStore::FullAccess)
        return m_store->defaultCalendarForNewEvents();
    return {};
}

void EventStoreSingleton::setDefaultCalendar(const CalendarPtr& calendar)
{
    if (calendar)
        m_settings->setDefaultCalendarId(calendar->calendarIdentifier);
}

QString EventStoreSingleton::defaultCalendarIdentifier() const
{
    const CalendarPtr c = defaultCalendar();
    return c ? c->calendarIdentifier : QString();
}

void EventStoreSingleton::setDefaultCalendarIdentifier(const QString& calendarIdentifier)
{
    setDefaultCalendar(m_store->calendarWithIdentifier(calendarIdentifier));
}

QHash<QString, QList<CalendarPtr>> EventStoreSingleton::calendarsBySource(bool onlyWritable) const
{
    return groupBySource(m_store->calendars(), onlyWritable);
}

QHash<QString, QList<CalendarPtr>> EventStoreSingleton::groupBySource(const QList<CalendarPtr>& calendars,
                                                                    bool onlyWritable)
{
    QHash<QString, QList<CalendarPtr>> groups;
    for (const CalendarPtr& c : calendars) {
        if (!c || (onlyWritable && !c->allowsContentModifications))
            continue;
        groups[c->source ? c->source->title : QString()].append(c);
    }
    for (auto it = groups.begin(); it != groups.end(); ++it) {
        std::stable_sort(it->begin(), it->end(), [](const CalendarPtr& a, const CalendarPtr& b) {
            return EventOrder::compareTitles(a->title, b->title) < 0;
        });
    }
    return groups;
}

QList<EventPtr> EventStoreSingleton::eventsForDay(const QDateTime& day, EventFilter::Value filter,
                                                  SortOption::Value primary, SortOption::Value secondary) const
{
    const QDateTime start = DateUtils::startOfDay(day);
    // One calendar day, whatever its length in hours.
    const QDateTime end = DateUtils::plusDays(start, 1);
    const QList<CalendarPtr> calendars = selectedCalendars();
    if (calendars.isEmpty())
        return {};
    QList<EventPtr> events = m_store->events(start, end, calendars);
    events.removeIf([filter](const EventPtr& e) {
        if (!e || !e->title)
            return true;
        switch (filter) {
        case EventFilter::events:
            return EventTags::isTask(*e);
        case EventFilter::tasks:
            return !EventTags::isTask(*e);
        case EventFilter::both:
            break;
        }
        return false;
    });
    EventOrder::sortEvents(events, start, end, primary, secondary);
    return events;
}
