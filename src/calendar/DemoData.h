#pragma once

#include "calendar/Event.h"
#include "calendar/MarkerColorEnum.h"

#include <QDateTime>
#include <QList>
#include <QRandomGenerator>

class EventStore;

/// Invented events for presentations. They are made with the store's operations for new,
/// empty events and calendars and are never saved: nothing reaches the user's calendars.
namespace DemoData {

/// A new, unsaved calendar titled "created" in `color`, on the store's second source (the
/// first when there is only one).
CalendarPtr makeDemoCalendar(const EventStore& store, const Rgba& color);

/// A new, unsaved event: start = `day` + `hour` hours, one hour long, tags written into the
/// notes with an empty body. Without a calendar it goes to the store's default calendar.
EventPtr makeDemoEvent(const EventStore& store, const QString& title, const QDateTime& day, int hour, bool allDay,
                       const CalendarPtr& calendar, bool isTask, bool isCompleted, MarkerColorEnum::Value marker);

/// The colour of the "AccentColor" asset (a fixed blue while the assets do not name it).
Rgba accentColor();

/// The week demo: the events of `day` by its index in the week (the calendar's own first
/// weekday), in their fixed order.
QList<EventPtr> weekDemoEvents(const EventStore& store, const QDateTime& day, bool withMarkers);
/// The task demo: the same seven events on every day.
QList<EventPtr> taskDemoEvents(const EventStore& store, const QDateTime& day, bool withMarkers);
/// The month dots demo: 0–3 random events in each of three calendars (red, accent, orange).
QList<EventPtr> dotsDemoEvents(const EventStore& store, const QDateTime& day,
                               QRandomGenerator* random = QRandomGenerator::global());

} // namespace DemoData
