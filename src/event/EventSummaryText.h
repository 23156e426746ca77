#pragma once

#include "calendar/Participant.h"
#include "event/DraftRecurrenceRule.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

/// The texts of the event summary, in the current locale.
namespace EventSummaryText {

/// The start day in long style; "- " and the end day when the event ends on another day;
/// then, unless all-day, the start time alone (a task) or "start - end".
QString dateTimeLine(const QDateTime& start, const QDateTime& end, bool isAllDay, bool isTask);

/// One phrase per alert ("At start of event", "15 minutes before", …) joined by ", ";
/// empty without alerts.
QString alertsLine(const QList<int>& offsetsInSeconds);

/// The rule in words ("Every 2 weeks on Tuesday and Thursday", …) with its end; a note that
/// the stored rules are kept while `keepsStoredRules`; empty when the event does not repeat.
QString recurrenceLine(bool hasRecurrence, const DraftRecurrenceRule& rule, bool keepsStoredRules = false);

/// A participant row: "name" (the name, else the e-mail, else the unknown text), "email"
/// (the e-mail, else the unknown text), "showEmail" (the e-mail line differs from the name)
/// and "status" (a `Participant::Status` value).
QVariantMap attendeeRow(const Participant& p);

} // namespace EventSummaryText
