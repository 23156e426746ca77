/*
 * Keeps one EventStore in step with the settings. The constructor merges the settings' vdir roots
 * with this run's roots and passes on the e-mail addresses and contact folders. It then pushes
 * each of these again whenever its setting signal fires. Hidden calendars and the default calendar
 * are kept as identifiers in the settings, never in the store, and each read matches them against
 * the store's current calendar list. The day queries ask the store once for the whole range, drop
 * untitled events and those the filter excludes, and then order each day with EventOrder.
 */
#include "calendar/EventStoreSingleton.h"

#include "calendar/EventOrder.h"
#include "calendar/EventTags.h"
#include "calendar/Recurrence.h"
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
    // The store receives the merged list, but m_runRoots keeps only the run's own roots (already
    // set by the initializer), so a later change to the setting can be merged again without losing
    // them.
    options.extraVdirRoots = effectiveVdirRoots();
    options.userEmailAddresses = m_settings->userEmailAddresses();
    options.contactFolders = m_settings->contactFolders();
    m_store = new EventStore(std::move(options), this);

    connect(m_store, &EventStore::storeChanged, this, &EventStoreSingleton::storeChanged);
    // Each lambda reads the setting again when it changes, so the store follows edits made while
    // running; connecting with this as context ends them when this object is destroyed.
    connect(m_settings, &Settings::vdirRootsChanged, this,
            [this] { m_store->setExtraVdirRoots(effectiveVdirRoots()); });
    connect(m_settings, &Settings::contactFoldersChanged, this,
            [this] { m_store->setContactFolders(m_settings->contactFolders()); });
    connect(m_settings, &Settings::userEmailAddressesChanged, this,
            [this] { m_store->setUserEmailAddresses(m_settings->userEmailAddresses()); });
    // Only forwarded: hidden calendars and the default are read from the settings on every call,
    // so no cached copy needs updating here.
    connect(m_settings, &Settings::unselectedCalendarIdsChanged, this, &EventStoreSingleton::selectedCalendarsChanged);
    connect(m_settings, &Settings::defaultCalendarIdChanged, this, &EventStoreSingleton::defaultCalendarChanged);
}

EventStoreSingleton::~EventStoreSingleton() = default;

QStringList EventStoreSingleton::effectiveVdirRoots() const
{
    // Setting roots come first in their order; a run root is appended only when not already
    // present by exact string match, e.g. settings [a, b] and run [b, c] give [a, b, c].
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
    // The store's callback may run after this object is gone; the QPointer then skips the signal,
    // while done still runs.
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
    // If the store answered synchronously inside requestFullAccess, quit() was called before
    // exec() and would not end a later exec(), so the loop must be skipped then.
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
    // With nothing hidden the store's list is returned as is; otherwise null entries are dropped
    // together with the hidden ones.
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
    // The hidden list is rebuilt from scratch: every store calendar missing from shown is hidden.
    // Identifiers of calendars the store no longer has therefore disappear, entries of shown
    // unknown to the store are ignored, and an empty shown hides everything.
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
    // A stored identifier matching no calendar also reaches this fallback; without full access the
    // result is a null pointer.
    if (m_store->authorizationStatus() == EventStore::FullAccess)
        return m_store->defaultCalendarForNewEvents();
    return {};
}

void EventStoreSingleton::setDefaultCalendar(const CalendarPtr& calendar)
{
    // A null calendar leaves the stored identifier unchanged.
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
        // Calendars without a source share the group under the empty-string key.
        groups[c->source ? c->source->title : QString()].append(c);
    }
    for (auto it = groups.begin(); it != groups.end(); ++it) {
        // Stable sort, so calendars whose titles compare equal keep the store's order.
        std::stable_sort(it->begin(), it->end(), [](const CalendarPtr& a, const CalendarPtr& b) {
            return EventOrder::compareTitles(a->title, b->title) < 0;
        });
    }
    return groups;
}

namespace {

bool shownWith(const EventPtr& e, EventFilter::Value filter)
{
    // Events without a title are never shown, whatever the filter.
    if (!e || !e->title)
        return false;
    switch (filter) {
    case EventFilter::events:
        return !EventTags::isTask(*e);
    case EventFilter::tasks:
        return EventTags::isTask(*e);
    case EventFilter::both:
        break;
    }
    return true;
}

} // namespace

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
    events.removeIf([filter](const EventPtr& e) { return !shownWith(e, filter); });
    EventOrder::sortEvents(events, start, end, primary, secondary);
    return events;
}

QList<QList<EventPtr>> EventStoreSingleton::eventsForDays(const QDateTime& firstDay, int dayCount,
    EventFilter::Value filter, SortOption::Value primary, SortOption::Value secondary) const
{
    // A negative dayCount gives an empty list; an invalid firstDay gives dayCount empty days.
    QList<QList<EventPtr>> days(qMax(0, dayCount));
    if (days.isEmpty() || !firstDay.isValid())
        return days;
    QList<QDateTime> bounds;
    bounds.reserve(dayCount + 1);
    bounds.append(DateUtils::startOfDay(firstDay));
    // Each bound is counted from the first one rather than chained, giving dayCount + 1 day starts
    // whose steps follow DateUtils::plusDays on days of any length.
    for (int i = 1; i <= dayCount; ++i)
        bounds.append(DateUtils::plusDays(bounds.first(), i));
    const QList<CalendarPtr> calendars = selectedCalendars();
    if (calendars.isEmpty())
        return days;
    // One store query covers the whole run; events are then handed out to days by the edges below.
    const QList<EventPtr> events = m_store->events(bounds.first(), bounds.last(), calendars);
    QList<qint64> edges;
    edges.reserve(bounds.size());
    for (const QDateTime& b : std::as_const(bounds))
        edges.append(b.toSecsSinceEpoch());
    for (const EventPtr& e : events) {
        if (!shownWith(e, filter))
            continue;
        // The store's own overlap rule, on the event's span; an all-day event ends on the
        // last second of its last day.
        const qint64 s = e->startDate.toSecsSinceEpoch();
        const qint64 end = e->endDate.toSecsSinceEpoch() + (e->isAllDay ? 1 : 0);
        // Finds the day holding the start: the search leaves out the last edge, so with edges [0,
        // 86400, 172800] a start of 90000 finds index 2, giving day 1. A start before the run
        // gives -1, which is clamped to day 0. The loop then adds the event to each following day
        // it overlaps and stops at the first day it does not.
        const auto first = std::upper_bound(edges.cbegin(), edges.cend() - 1, s);
        int day = qMax(0, int(first - edges.cbegin()) - 1);
        for (; day < dayCount && Recurrence::overlaps(s, end, edges.at(day), edges.at(day + 1)); ++day)
            days[day].append(e);
    }
    for (int i = 0; i < dayCount; ++i)
        EventOrder::sortEvents(days[i], bounds.at(i), bounds.at(i + 1), primary, secondary);
    return days;
}
