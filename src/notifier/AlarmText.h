#pragma once

#include "calendar/Event.h"

#include <QString>

/// The texts of an alarm's notification, in the user's language.
namespace AlarmText {

/// The event's title (a placeholder text when it has none).
QString summary(const Event& event);
/// When the event is ("Mon 14 Dec, 09:30 – 10:00", or the day of an all-day event) and,
/// on a second line, where.
QString body(const Event& event);

} // namespace AlarmText
