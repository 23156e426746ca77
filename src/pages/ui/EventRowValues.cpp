/*
 * Works out once what an event's row shows on a day (its text, screen-reader name, task flags and
 * colours) and answers list roles from those values. make fills the struct; accessibleNameOf
 * builds the spoken name; data maps each role to a field or to the event; roleNames gives QML the
 * names of the same roles.
 */
#include "EventRowValues.h"

#include "appearance/ThemeColor.h"
#include "calendar/EventTags.h"
#include "calendar/MarkerColorEnum.h"
#include "pages/EventRowText.h"

namespace {
QColor toQColor(const Rgba& c)
{
    return QColor::fromRgbF(float(c.r), float(c.g), float(c.b), float(c.a));
}

MarkerColorEnum::Value markerOf(const Event& event)
{
    // An event with no marker tag counts as clear.
    return EventTags::markerColor(event).value_or(MarkerColorEnum::clear);
}

QString markerName(MarkerColorEnum::Value marker)
{
    switch (marker) {
    case MarkerColorEnum::blue:
        return qtTrId("MARKER_BLUE");
    case MarkerColorEnum::green:
        return qtTrId("MARKER_GREEN");
    case MarkerColorEnum::yellow:
        return qtTrId("MARKER_YELLOW");
    case MarkerColorEnum::orange:
        return qtTrId("MARKER_ORANGE");
    case MarkerColorEnum::pink:
        return qtTrId("MARKER_PINK");
    // Clear has no name; accessibleNameOf asks only for markers that are not clear.
    case MarkerColorEnum::clear:
        break;
    }
    return QString();
}
} // namespace

EventRowValues EventRowValues::make(const EventPtr& event, const QDateTime& day, bool useTime, bool showEndTimes, bool dark)
{
    EventRowValues row;
    row.event = event;
    row.text = EventRowText::text(*event, day, useTime, showEndTimes);
    row.accessibleName = accessibleNameOf(*event, row.text, useTime);
    row.isTask = EventTags::isTask(*event);
    row.isCompleted = EventTags::isCompleted(*event);
    const MarkerColorEnum::Value marker = markerOf(*event);
    row.hasMarker = marker != MarkerColorEnum::clear;
    // An event without a calendar is drawn red; its rim is its colour multiplied by gray, a darker
    // shade.
    const Rgba calendar = event->calendar ? event->calendar->color : StandardColors::red;
    row.calendarColor = toQColor(calendar);
    row.calendarRimColor = toQColor(calendar.multiplied(StandardColors::gray));
    // Asked even for a clear marker, so markerColor always holds what markerUIColor gives.
    row.markerColor = toQColor(markerUIColor(marker, dark));
    return row;
}

QString EventRowValues::accessibleNameOf(const Event& event, const QString& rowText, bool useTime)
{
    QStringList parts;
    // The trimmed row text comes first and every later part follows after a comma and a space, so
    // a task row reads its text, then the task phrase.
    parts << rowText.trimmed();
    // All-day is named only when the row shows times.
    if (event.isAllDay && useTime)
        parts << qtTrId("ROW_ALL_DAY");
    if (EventTags::isTask(event))
        parts << (EventTags::isCompleted(event) ? qtTrId("ROW_COMPLETED_TASK") : qtTrId("ROW_TASK"));
    const MarkerColorEnum::Value marker = markerOf(event);
    if (marker != MarkerColorEnum::clear)
        parts << qtTrId("ROW_MARKER").arg(markerName(marker));
    return parts.join(QStringLiteral(", "));
}

QVariant EventRowValues::data(int role) const
{
    switch (role) {
    case EventRole:
        return QVariant::fromValue(event);
    case Qt::DisplayRole:
    // Display and title both give the event's title, empty when it has none.
    case TitleRole:
        return event->title.value_or(QString());
    case RowTextRole:
        return text;
    case IsTaskRole:
        return isTask;
    case IsCompletedRole:
        return isCompleted;
    case CalendarColorRole:
        return calendarColor;
    case CalendarRimColorRole:
        return calendarRimColor;
    case MarkerColorRole:
        return markerColor;
    case HasMarkerRole:
        return hasMarker;
    case ListIdentityRole:
        // Worked out from the event on each ask rather than kept in the struct.
        return EventTags::listIdentity(*event);
    case AccessibleNameRole:
        return accessibleName;
    default:
        return {};
    }
}

QHash<int, QByteArray> EventRowValues::roleNames()
{
    return {
        { EventRole, "event" },
        { TitleRole, "title" },
        { RowTextRole, "rowText" },
        { IsTaskRole, "isTask" },
        { IsCompletedRole, "isCompleted" },
        { CalendarColorRole, "calendarColor" },
        { CalendarRimColorRole, "calendarRimColor" },
        { MarkerColorRole, "markerColor" },
        { HasMarkerRole, "hasMarker" },
        { ListIdentityRole, "listIdentity" },
        { AccessibleNameRole, "accessibleName" },
    };
}
