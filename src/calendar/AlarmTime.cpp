/*
 * Computes when alarms fire. fireDate takes an absolute trigger as given; otherwise it picks the
 * offset matching the alarm's anchor (event start or end) and reads the anchor in the event's
 * zone. It then adds the offset, split into calendar days and leftover seconds, through
 * NominalDuration. fireDates appends REPEAT copies at fixed second intervals after that first
 * instant.
 */
#include "calendar/AlarmTime.h"

#include "calendar/NominalDuration.h"
#include "calendar/TimeZones.h"

namespace AlarmTime {

std::optional<QDateTime> fireDate(const Alarm& alarm, const Event& event)
{
    // An absolute trigger ignores the event entirely and is returned in UTC.
    if (alarm.absoluteDate.isValid())
        return alarm.absoluteDate.toUTC();
    const std::optional<qint64> offset = alarm.relatedToEnd ? alarm.endOffset : alarm.relativeOffset;
    // An end-related alarm without endOffset, or a start-related one without relativeOffset, has
    // no time of its own.
    if (!offset)
        return std::nullopt;
    QDateTime anchor = alarm.relatedToEnd ? event.endDate : event.startDate;
    // Example: an all-day event on 10 March, stored as ending 23:59:59 that day, anchors at 00:00
    // local on 11 March.
    if (event.isAllDay && alarm.relatedToEnd && anchor.isValid()) // the store's all-day end is the last day's 23:59:59
        anchor = QDateTime(anchor.toLocalTime().date().addDays(1), QTime(0, 0), Qt::LocalTime);
    if (!anchor.isValid())
        return std::nullopt;
    ZonePtr zone;
    if (!event.isAllDay && !event.timeZone.isEmpty())
        zone = TimeZones::system(event.timeZone);
    // Floating and all-day events, and zones the lookup does not give, use the local zone.
    if (!zone)
        zone = TimeZones::local();
    const qint64 utc = anchor.toSecsSinceEpoch();
    // Example: withOffset(-90000) stores offsetDays -1 (integer division truncates), so the length
    // is one calendar day back and then 3600 exact seconds back.
    const NominalDuration length{alarm.offsetDays, *offset - alarm.offsetDays * 86400};
    return QDateTime::fromSecsSinceEpoch(length.addTo(utc, zone->toLocal(utc), *zone), Qt::UTC);
}

QList<QDateTime> fireDates(const Alarm& alarm, const Event& event)
{
    const std::optional<QDateTime> first = fireDate(alarm, event);
    if (!first)
        return {};
    QList<QDateTime> dates{*first};
    // Repetitions are counted in exact seconds from the first instant; a zero interval yields only
    // the first, whatever repeatCount says.
    for (int i = 1; i <= alarm.repeatCount && alarm.repeatInterval > 0; ++i)
        dates << first->addSecs(i * alarm.repeatInterval);
    return dates;
}

} // namespace AlarmTime
