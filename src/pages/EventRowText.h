#pragma once

#include "calendar/Event.h"

#include <QDateTime>
#include <QString>

/// The text of an event's row in a day list: the start time and, when the user asks for it,
/// the end time in the locale's short time style, then the title.
namespace EventRowText {

/// The row text of `event` listed on `dateOfDay`.
/// - Without `useTime`, and for all-day events: the title alone.
/// - Otherwise: the start time when the event starts on `dateOfDay`; then, when
///   `showEndTimes` is on and the event is not a task, "- " and the end time if it ends on
///   `dateOfDay`; a space when either a start time was written or end times apply (even
///   when the end falls on another day); then the title.
/// So "9:30 AM Dentist", "9:30 AM- 10:30 AM Dentist", "- 2:00 AM Night shift" for an event
/// that began the day before.
QString text(const Event& event, const QDateTime& dateOfDay, bool useTime, bool showEndTimes);

} // namespace EventRowText
