#pragma once

#include "search/SearchConfiguration.h"

#include <QList>
#include <QString>

/// The ready-made searches of the search tab: task states and marker colours, each a notes
/// search for one tag over the user's period.
namespace SpecialSearches {

enum class Group { Tasks, Colors };

struct Entry {
    Group group;
    const char* labelKey;  ///< localisation id of the button
    QString tag;           ///< the notes tag looked for
    bool endsAtToday;      ///< the period ends at the start of today (overdue tasks)
};

/// Tasks first (overdue, completed, unfinished), then the five marker colours.
const QList<Entry>& all();

/// The search of `entry` over `monthsBack` months back and `monthsAhead` ahead.
SearchConfiguration configuration(const Entry& entry, int monthsBack, int monthsAhead);
/// A title search over the same period.
SearchConfiguration plainConfiguration(int monthsBack, int monthsAhead);

} // namespace SpecialSearches
