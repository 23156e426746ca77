/*
 * Checks DemoData's three demo generators against an EventStore whose calendar root sits in the
 * test environment's data home. The week demo picks its events by the weekday of the given date,
 * counted from the locale's first day of the week, and a flag turns marker colours on or off. The
 * task demo gives the same titles whatever the day or flag. The dots demo draws a random number of
 * timed events per calendar from a caller-supplied generator. Each test calls a generator directly
 * and inspects titles, task tags, marker colours and times.
 */
#include "calendar/DemoData.h"
#include "calendar/EventStore.h"
#include "calendar/EventTags.h"
#include "util/DateUtils.h"

#include "QtPrinters.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

// Dereferences each title without a check, so these tests rely on every demo event having a title.
QStringList titles(const QList<EventPtr>& events)
{
    QStringList out;
    for (const EventPtr& e : events)
        out << *e->title;
    return out;
}

class DemoDataTest : public ::testing::Test {
protected:
    TestEnvironment env;
    // Declared after env, and members initialise in declaration order, so the environment exists
    // before its dataHome() is read here.
    EventStore store{EventStore::Options{env.dataHome() + QStringLiteral("/quillora/calendars"), {}, {}}};
    // en_US weeks start on Sunday: 5 May 2024 is index 0.
    const QDateTime sunday = QDateTime(QDate(2024, 5, 5), QTime(0, 0));
};

TEST_F(DemoDataTest, WeekDemoByWeekdayIndex)
{
    const QList<EventPtr> first = DemoData::weekDemoEvents(store, sunday, true);
    EXPECT_EQ(titles(first), (QStringList{"To the beach ☀️", "Buy beautiful calendar app",
                                          "Plan the family trip to Norway", "Take out the trash"}));
    // Only the three tasks remain under the tasks filter, one of them unfinished.
    int tasks = 0, unfinished = 0;
    for (const EventPtr& e : first) {
        tasks += EventTags::isTask(*e);
        unfinished += EventTags::isTask(*e) && !EventTags::isCompleted(*e);
        EXPECT_TRUE(e->isAllDay);
        EXPECT_EQ(EventTags::markerColor(*e), std::nullopt); // index 0 never carries a marker
    }
    EXPECT_EQ(tasks, 3);
    EXPECT_EQ(unfinished, 1);
    // 8 * 3600 seconds after the Sunday midnight is 08:00 on 5 May 2024.
    EXPECT_EQ(first.constFirst()->startDate, sunday.addSecs(8 * 3600));
    EXPECT_EQ(first.constFirst()->calendar->title, QStringLiteral("created"));

    // Monday is weekday index 1; with markers on, its five events take blue, green, yellow, orange
    // and pink in list order.
    const QList<EventPtr> monday = DemoData::weekDemoEvents(store, sunday.addDays(1), true);
    ASSERT_EQ(monday.size(), 5);
    EXPECT_EQ(*monday[1]->title, QStringLiteral("Workout"));
    EXPECT_EQ(monday[1]->startDate, QDateTime(QDate(2024, 5, 6), QTime(7, 0)));
    EXPECT_EQ(monday[1]->endDate, QDateTime(QDate(2024, 5, 6), QTime(8, 0)));
    const MarkerColorEnum::Value expected[] = {MarkerColorEnum::blue, MarkerColorEnum::green, MarkerColorEnum::yellow,
                                               MarkerColorEnum::orange, MarkerColorEnum::pink};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(EventTags::markerColor(*monday[i]), expected[i]) << *monday[i]->title;

    // Markers off: no event of the week carries one.
    for (int d = 0; d < 7; ++d) {
        // Covers all seven weekday indexes, 0 to 6, with the marker flag false.
        for (const EventPtr& e : DemoData::weekDemoEvents(store, sunday.addDays(d), false))
            EXPECT_EQ(EventTags::markerColor(*e), std::nullopt) << *e->title;
    }
    EXPECT_EQ(titles(DemoData::weekDemoEvents(store, sunday.addDays(6), false)),
              (QStringList{"Tennis 🎾", "BBQ 🍖"}));
}

TEST_F(DemoDataTest, TaskDemoIsTheSameEveryDay)
{
    const QList<EventPtr> a = DemoData::taskDemoEvents(store, sunday, true);
    // Only titles are compared: Sunday with markers on and Wednesday with markers off give the
    // same list.
    EXPECT_EQ(titles(a), titles(DemoData::taskDemoEvents(store, sunday.addDays(3), false)));
    ASSERT_EQ(a.size(), 7);
    EXPECT_EQ(EventTags::markerColor(*a[0]), MarkerColorEnum::green);
    EXPECT_FALSE(EventTags::isTask(*a[0]));
    EXPECT_TRUE(EventTags::isCompleted(*a[2])); // "Buy travel guide book"
    EXPECT_FALSE(EventTags::isCompleted(*a[3])); // "Book museum tour"
}

TEST_F(DemoDataTest, DotsDemoDrawsZeroToThreeEventsPerCalendar)
{
    // The fixed seed makes the 40 rounds reproducible, so requiring every count from 0 to 3 to
    // appear is deterministic.
    QRandomGenerator random(7);
    QSet<int> counts;
    for (int round = 0; round < 40; ++round) {
        const QList<EventPtr> events = DemoData::dotsDemoEvents(store, sunday, &random);
        QHash<QString, int> perTitle;
        for (const EventPtr& e : events) {
            ++perTitle[*e->title];
            EXPECT_FALSE(e->isAllDay);
            EXPECT_EQ(e->startDate, sunday);
            EXPECT_FALSE(EventTags::isTask(*e));
        }
        for (const QString& t : {QStringLiteral("Cal1"), QStringLiteral("Cal2"), QStringLiteral("Cal3")}) {
            EXPECT_LE(perTitle.value(t), 3);
            // value() returns 0 for a calendar that drew no events, so a zero count is recorded as
            // well.
            counts.insert(perTitle.value(t));
        }
    }
    EXPECT_EQ(counts, (QSet<int>{0, 1, 2, 3}));
}

} // namespace
