#pragma once

#include "calendar/Event.h"
#include "calendar/birthdays/BirthdayEntry.h"

#include <QDate>
#include <functional>

/// Which birthdays a store that answers one question needs as events (`quillora agenda` for a
/// few days, `quillora search` for a title): those with a day in [`first`, `last`] and whose
/// event `wanted` accepts. It may let through more than the question shows, never fewer, so
/// the answer is the same as with every birthday made into an event.
struct BirthdayScope {
    QDate first; ///< invalid: from any day
    QDate last;  ///< invalid: to any day
    std::function<bool(const Event& fields)> wanted; ///< null: every event

    /// Whether the yearly series of `entry` has a day in the period.
    bool coversDays(const BirthdayEntry& entry) const;
    /// Whether `entry` is needed; `fields` are the fields of its event.
    bool needs(const BirthdayEntry& entry, const Event& fields) const
    {
        return coversDays(entry) && (!wanted || wanted(fields));
    }
};
