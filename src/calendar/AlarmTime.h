#pragma once

#include "calendar/Event.h"

#include <QDateTime>
#include <optional>

/// When alarms fire. A relative trigger counts its whole days on the wall clock of the event's
/// zone (floating and all-day events: the user's zone) and the rest in exact seconds, as
/// iCalendar durations do: "one day before" a 09:00 meeting is 09:00 the day before, also
/// when summer time begins or ends in between.
namespace AlarmTime {

/// The instant `alarm` of `event` (an event or one occurrence, as the store hands them out)
/// fires; nothing for an alarm without a time of its own.
std::optional<QDateTime> fireDate(const Alarm& alarm, const Event& event);
/// Every instant the alarm fires, in order: `fireDate` and its repetitions (REPEAT/DURATION).
QList<QDateTime> fireDates(const Alarm& alarm, const Event& event);

} // namespace AlarmTime
