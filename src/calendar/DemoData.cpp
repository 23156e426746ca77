/*
 * Produces events for presentations from two fixed tables and from random counts. Each demo first
 * makes a new unsaved calendar through makeDemoCalendar, then turns rows into unsaved events
 * through makeDemoEvent. makeDemoEvent sets the times relative to the given day and writes the
 * task, completion and marker tags into the notes. Every call makes its own calendars, so events
 * of two calls never share one.
 */
#include "calendar/DemoData.h"

#include "appearance/ColorAssets.h"
#include "calendar/EventStore.h"
#include "calendar/EventTags.h"
#include "util/DateUtils.h"

namespace DemoData {

namespace {
// For all-day rows the hour still sets startDate, one hour before endDate.
struct DemoRow {
    int index; ///< weekday index (week demo only)
    const char* title;
    int hour;
    bool allDay;
    bool task;
    bool completed;
    MarkerColorEnum::Value marker; ///< when markers are on
};

using M = MarkerColorEnum;

// Index 0 is the first day of the week as the calendar counts it; a day's events are kept in table
// order.
const DemoRow kWeekRows[] = {
    {0, "To the beach ☀️", 8, true, false, false, M::clear},
    {0, "Buy beautiful calendar app", 4, true, true, false, M::clear},
    {0, "Plan the family trip to Norway", 4, true, true, true, M::clear},
    {0, "Take out the trash", 4, true, true, true, M::clear},
    {1, "Ruvia's birthday 🎂", 0, true, false, false, M::blue},
    {1, "Workout", 7, false, false, false, M::green},
    {1, "Car Repair", 8, false, false, false, M::yellow},
    {1, "Project Meeting", 9, false, false, false, M::orange},
    {1, "Pick up car 🚗", 17, false, false, false, M::pink},
    {2, "Restaurant", 19, false, false, false, M::clear},
    {2, "Call Mr Quell 📞", 21, false, false, false, M::clear},
    {3, "Shop with Tiveen 👠", 16, false, false, false, M::clear},
    {4, "Course", 7, false, false, false, M::clear},
    {4, "Exam 🎓", 9, false, false, false, M::clear},
    {4, "Buy present", 10, false, false, false, M::yellow},
    {4, "Conference", 16, false, false, false, M::clear},
    {5, "Lunch 🍔", 12, false, false, false, M::clear},
    {5, "Call Grandma", 16, false, false, false, M::clear},
    {5, "Grandma's birthday dinner", 19, false, false, false, M::clear},
    {6, "Tennis 🎾", 11, false, false, false, M::green},
    {6, "BBQ 🍖", 21, false, false, false, M::clear},
};

// The index field is not consulted here: every row goes to every day.
const DemoRow kTaskRows[] = {
    {0, "Tennis 🎾", 7, false, false, false, M::green},
    {0, "Buy beautiful calendar app", 4, true, true, false, M::clear},
    {0, "Buy travel guide book", 4, true, true, true, M::clear},
    {0, "Book museum tour", 4, true, true, false, M::clear},
    {0, "Plan the family trip to Norway ✈️", 4, true, true, false, M::clear},
    {0, "Take out the trash", 4, true, true, true, M::clear},
    {0, "Renew passport", 4, true, true, true, M::clear},
};

// With markers off, every row gets the clear marker.
EventPtr fromRow(const EventStore& store, const DemoRow& row, const QDateTime& day, const CalendarPtr& calendar,
                 bool withMarkers)
{
    return makeDemoEvent(store, QString::fromUtf8(row.title), day, row.hour, row.allDay, calendar, row.task,
                         row.completed, withMarkers ? row.marker : MarkerColorEnum::clear);
}
} // namespace

Rgba accentColor()
{
    // The light variant of the asset colour is used; without the asset, the fixed bytes below.
    if (auto c = ColorAssets::bundled().color(QStringLiteral("AccentColor")))
        return c->light;
    return Rgba::fromBytes(0x2F, 0x6F, 0xD0);
}

CalendarPtr makeDemoCalendar(const EventStore& store, const Rgba& color)
{
    CalendarPtr calendar = store.newCalendar();
    calendar->title = QStringLiteral("created");
    calendar->color = color;
    // Example: sources [local, contacts, vdir] become [local, vdir], so the vdir source is taken.
    // With none left, the source stays as newCalendar made it.
    QList<CalendarSourcePtr> sources = store.sources();
    // The contacts' source holds only the read-only birthday calendar: nothing can be made there.
    sources.removeIf([](const CalendarSourcePtr& s) { return s->kind == CalendarSource::Kind::Contacts; });
    if (sources.size() >= 2)
        calendar->source = sources.at(1);
    else if (!sources.isEmpty())
        calendar->source = sources.constFirst();
    return calendar;
}

EventPtr makeDemoEvent(const EventStore& store, const QString& title, const QDateTime& day, int hour, bool allDay,
                       const CalendarPtr& calendar, bool isTask, bool isCompleted, MarkerColorEnum::Value marker)
{
    EventPtr event = store.newEvent();
    event->title = title;
    // The hour is added as exact seconds; the qint64 cast keeps the product out of int arithmetic.
    event->startDate = day.addSecs(qint64(hour) * 3600);
    event->endDate = DateUtils::plusHours(event->startDate, 1);
    event->isAllDay = allDay;
    // A null calendar sends the event to the store's default calendar for new events.
    event->calendar = calendar ? calendar : store.defaultCalendarForNewEvents();
    EventTags::writeNotes(*event, QString(), isTask, isCompleted, marker);
    return event;
}

QList<EventPtr> weekDemoEvents(const EventStore& store, const QDateTime& day, bool withMarkers)
{
    const CalendarPtr calendar = makeDemoCalendar(store, accentColor());
    // Rows whose index equals the day's count of days from the week's first day are taken; for
    // example, index 2 gives "Restaurant" and "Call Mr Quell".
    const int index = DateUtils::daysUntil(DateUtils::startOfWeek(day, DateUtils::calendarFirstWeekday()), day);
    QList<EventPtr> events;
    for (const DemoRow& row : kWeekRows) {
        if (row.index == index)
            events << fromRow(store, row, day, calendar, withMarkers);
    }
    return events;
}

QList<EventPtr> taskDemoEvents(const EventStore& store, const QDateTime& day, bool withMarkers)
{
    const CalendarPtr calendar = makeDemoCalendar(store, accentColor());
    QList<EventPtr> events;
    for (const DemoRow& row : kTaskRows)
        events << fromRow(store, row, day, calendar, withMarkers);
    return events;
}

QList<EventPtr> dotsDemoEvents(const EventStore& store, const QDateTime& day, QRandomGenerator* random)
{
    // Each of the three calendars gets the colour of its own position: red, accent, orange.
    const Rgba colors[] = {Rgba::fromBytes(255, 59, 48), accentColor(), Rgba::fromBytes(255, 149, 0)};
    QList<EventPtr> events;
    for (int k = 0; k < 3; ++k) {
        const CalendarPtr calendar = makeDemoCalendar(store, colors[k]);
        const int n = int(random->bounded(4)); // 0 … 3, unbiased
        const QString title = QStringLiteral("Cal%1").arg(k + 1);
        for (int i = 0; i < n; ++i)
            events << makeDemoEvent(store, title, day, 0, false, calendar, false, false, MarkerColorEnum::clear);
    }
    return events;
}

} // namespace DemoData
