#pragma once

#include "calendar/Event.h"
#include "calendar/IcalItem.h"

/// What the store remembers about an event it handed out: the file version it came from,
/// which VEVENT, which occurrence, and the fields as handed out (to see what the caller
/// changed, so only those properties are rewritten).
struct EventStoreRef {
    QString calendarIdentifier;
    IcalItemPtr item;
    int componentIndex = -1;  ///< the VEVENT the fields came from (master or override)
    int masterIndex = -1;     ///< the series master in the same file, -1 when none
    bool isOccurrence = false; ///< one occurrence of a repeating event
    qint64 occurrenceKey = 0;
    qint64 originalStartUtc = 0;
    qint64 originalStartLocal = 0; ///< wall clock in the series' zone
    Event asRead;
};
