/*
 * Reports whether an event has alarms, ignoring hidden placeholder alarms.
 */
#include "calendar/Event.h"

#include <algorithm>

bool Event::hasAlarms() const
{
    return std::any_of(alarms.begin(), alarms.end(), [](const Alarm& a) { return !a.isPlaceholder; });
}
