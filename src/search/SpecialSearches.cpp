/*
 * Holds the ready-made searches in one static table, built on first use. It turns an entry into a
 * notes-search configuration over the caller's period, and the period alone into a title search.
 */
#include "search/SpecialSearches.h"

#include "calendar/MarkerColorEnum.h"

namespace SpecialSearches {

namespace {
// A colour's tag is "@color:" followed by the marker colour's raw value.
QString colorTag(MarkerColorEnum::Value color)
{
    return QStringLiteral("@color:") + MarkerColorEnum::rawValue(color);
}
} // namespace

const QList<Entry>& all()
{
    // The order of this table is the index the panel's buttons and runSpecialSearch use. Overdue
    // and unfinished tasks look for the same tag and differ only in where their period ends.
    static const QList<Entry> entries = {
        { Group::Tasks, "OVERDUE_TASKS", QStringLiteral("@task:unfinished"), true },
        { Group::Tasks, "COMPLETED_TASKS", QStringLiteral("@task:completed"), false },
        { Group::Tasks, "UNFINISHED_TASKS", QStringLiteral("@task:unfinished"), false },
        { Group::Colors, "BLUE", colorTag(MarkerColorEnum::blue), false },
        { Group::Colors, "GREEN", colorTag(MarkerColorEnum::green), false },
        { Group::Colors, "YELLOW", colorTag(MarkerColorEnum::yellow), false },
        { Group::Colors, "ORANGE", colorTag(MarkerColorEnum::orange), false },
        { Group::Colors, "PINK", colorTag(MarkerColorEnum::pink), false },
    };
    return entries;
}

SearchConfiguration configuration(const Entry& entry, int monthsBack, int monthsAhead)
{
    // The third field, read back as metaSearch, marks a notes search. For endsAtToday, 12 months
    // back and 6 ahead become 12 and 0, so the period ends at the start of today.
    return { monthsBack, entry.endsAtToday ? 0 : monthsAhead, true, entry.tag };
}

SearchConfiguration plainConfiguration(int monthsBack, int monthsAhead)
{
    // A title search: not a notes search, and a null tag.
    return { monthsBack, monthsAhead, false, QString() };
}

} // namespace SpecialSearches
