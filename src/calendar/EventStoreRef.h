#pragma once

#include "calendar/Event.h"
#include "calendar/IcalItem.h"
#include "calendar/Recurrence.h"

#include <QStringList>

/// What the store remembers about an event it handed out: the file version it came from,
/// which VEVENT and which occurrence. From these the fields as handed out are made again at
/// save time, to see what the caller changed so that only those properties are rewritten.
struct EventStoreRef {
    QString calendarIdentifier;
    IcalItemPtr item;
    int componentIndex = -1;  ///< the VEVENT the fields came from (master or override)
    int masterIndex = -1;     ///< the series master in the same file, -1 when none
    bool isOccurrence = false; ///< one occurrence of a repeating event
    qint64 occurrenceKey = 0;
    qint64 originalStartUtc = 0;
    qint64 originalStartLocal = 0; ///< wall clock in the series' zone
    CalendarPtr calendar;
    bool hasInstance = false;
    Recurrence::Instance instance;
    QStringList userEmails;
};
