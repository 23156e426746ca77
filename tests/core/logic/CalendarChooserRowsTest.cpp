/*
 * Builds calendars and sources in memory and groups them with EventStoreSingleton::groupBySource,
 * whose flag limits the groups to writable calendars. The test then checks the flat row order
 * calendarChooserRows produces. It also checks how toggledSelection ticks and unticks a calendar
 * in a selection list.
 */
#include "calendar/CalendarChooserRows.h"
#include "calendar/EventStoreSingleton.h"

#include <gtest/gtest.h>

namespace {

// Calendars are writable unless writable is passed as false.
CalendarPtr calendar(const char* id, const char* title, const CalendarSourcePtr& source, bool writable = true)
{
    auto c = std::make_shared<Calendar>();
    c->calendarIdentifier = QString::fromLatin1(id);
    c->title = QString::fromUtf8(title);
    c->source = source;
    c->allowsContentModifications = writable;
    return c;
}

CalendarSourcePtr source(const char* title)
{
    auto s = std::make_shared<CalendarSource>();
    s->title = QString::fromLatin1(title);
    return s;
}

/// "source/title" of each row, top to bottom.
QStringList labels(const QList<CalendarChooserRow>& rows)
{
    QStringList out;
    for (const CalendarChooserRow& r : rows)
        out << r.sourceTitle + QLatin1Char('/') + r.calendar->title;
    return out;
}

// Holidays and Birthdays are read-only, so they disappear when only writable calendars are asked
// for.
struct Store {
    CalendarSourcePtr work = source("Work"), device = source("On this device"), zed = source("Zed");
    // Deliberately not in section or title order, as a store might list them.
    QList<CalendarPtr> calendars{calendar("w2", "team", work), calendar("z1", "Zeta", zed),
        calendar("d1", "personal", device), calendar("w1", "Holidays", work, false),
        calendar("d2", "Birthdays", device, false), calendar("w3", "Alpha", work)};
};

TEST(CalendarChooserRows, SectionsAscendBySourceTitleAndRowsByLowerCasedTitle)
{
    Store s;
    // Sections run "On this device", "Work", "Zed", and each section's rows follow their titles.
    EXPECT_EQ(labels(calendarChooserRows(EventStoreSingleton::groupBySource(s.calendars, false))),
        (QStringList{"On this device/Birthdays", "On this device/personal", "Work/Alpha", "Work/Holidays",
            "Work/team", "Zed/Zeta"}));
}

TEST(CalendarChooserRows, PickingACalendarForEventsListsOnlyWritableOnes)
{
    Store s;
    EXPECT_EQ(labels(calendarChooserRows(EventStoreSingleton::groupBySource(s.calendars, true))),
        (QStringList{"On this device/personal", "Work/Alpha", "Work/team", "Zed/Zeta"}));
}

TEST(CalendarChooserRows, ATapUnticksEveryOccurrenceOrAppendsAtTheEnd)
{
    Store s;
    const CalendarPtr a = s.calendars[0], b = s.calendars[1], c = s.calendars[2];
    // a is listed twice, and one tap removes both copies. Tapping it again appends it after b and
    // c.
    const QList<CalendarPtr> unticked = toggledSelection({a, b, a, c}, a);
    EXPECT_EQ(unticked, (QList<CalendarPtr>{b, c}));
    EXPECT_EQ(toggledSelection(unticked, a), (QList<CalendarPtr>{b, c, a}));
    EXPECT_EQ(toggledSelection({}, a), QList<CalendarPtr>{a});
    // A fresh object for the same calendar (the store re-read it) counts as the same one.
    auto again = std::make_shared<Calendar>(*b);
    // A copy-constructed calendar is a different pointer but is treated as the same calendar, so
    // matching is not by pointer.
    EXPECT_EQ(toggledSelection({a, b}, again), QList<CalendarPtr>{a});
}

} // namespace
