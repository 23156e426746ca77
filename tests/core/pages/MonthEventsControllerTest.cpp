/*
 * Checks that MonthEventsController gives each day of a run the same rows that a
 * DayEventsController for that single day would give under the same filter, demo and grouping, and
 * that it fetches again when the store changes or the run moves. The fixture writes a vdir with
 * two calendars and five events, sets the sort to alphabetical, and opens an EventStoreSingleton
 * over it. SetUp must grant access before anything fetches. shownMonth only configures store,
 * first date and day count, leaving the fetch to each test.
 */
#include "calendar/EventStoreSingleton.h"
#include "pages/DayEventsController.h"
#include "pages/MonthEventsController.h"
#include "settings/Settings.h"
#include "settings/SettingsSuite.h"

#include "TestEnvironment.h"
#include "VdirFixture.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

/// A store over two calendars with events on a few days around Monday 2 March 2026, one of
/// them spanning two days, and the user's sort order set to alphabetical.
class MonthEventsControllerTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so settings can use suite and the store can use
    // settings; they are destroyed in reverse, the store first.
    TestEnvironment env;
    VdirFixture vdir{env.root() + QStringLiteral("/vdir")};
    std::unique_ptr<SettingsSuite> suite;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<EventStoreSingleton> store;
    // Monday 23 February; with 14 days the run ends on 8 March, so 1 March is index 6 and 2 March
    // is index 7.
    const QDateTime first{QDate(2026, 2, 23), QTime(0, 0)};
    static constexpr int days = 14;

    void SetUp() override
    {
        vdir.addCalendar(QStringLiteral("work"), QStringLiteral("Work"), QStringLiteral("#3366CC"));
        vdir.addCalendar(QStringLiteral("home"), QStringLiteral("Home"), QStringLiteral("#CC3333"));
        vdir.addEvent(QStringLiteral("work"), QStringLiteral("standup"), QStringLiteral("Standup"),
                      QStringLiteral("20260302T093000"), QStringLiteral("20260302T094500"));
        // An all-day event given by dates; the tests expect it on 1 and 2 March.
        vdir.addEvent(QStringLiteral("home"), QStringLiteral("trip"), QStringLiteral("Trip"), QStringLiteral("20260301"),
                      QStringLiteral("20260303"));
        vdir.addEvent(QStringLiteral("home"), QStringLiteral("milk"), QStringLiteral("Buy milk"),
                      QStringLiteral("20260302T080000"), QStringLiteral("20260302T081500"),
                      QStringLiteral("@task:unfinished\n"));
        vdir.addEvent(QStringLiteral("work"), QStringLiteral("review"), QStringLiteral("Review"),
                      QStringLiteral("20260302T140000"), QStringLiteral("20260302T150000"));
        // Lies on 22 February, one day before the run, and shows only after the run moves back.
        vdir.addEvent(QStringLiteral("work"), QStringLiteral("early"), QStringLiteral("Before the run"),
                      QStringLiteral("20260222T100000"), QStringLiteral("20260222T110000"));
        suite = std::make_unique<SettingsSuite>(env.configHome() + QStringLiteral("/settings.json"));
        settings = std::make_unique<Settings>(suite.get());
        // Alphabetical order here shows the month ignoring it: its rows stay in start-time order.
        settings->setPrimarySortSetting(SortOption::alphabetical);
        EventStore::Options o;
        o.localRoot = env.dataHome() + QStringLiteral("/quillora/calendars");
        o.extraVdirRoots = {vdir.root()};
        o.refreshIntervalMs = 0;
        store = std::make_unique<EventStoreSingleton>(o, settings.get());
        // ASSERT in SetUp ends the test before any fetch if access fails.
        ASSERT_TRUE(VdirFixture::grantAccess(*store));
    }

    // An event without a title maps to an empty string, so the lists still line up.
    static QStringList titles(const QList<EventPtr>& rows)
    {
        QStringList out;
        for (const EventPtr& e : rows)
            out << e->title.value_or(QString());
        return out;
    }

    /// Every day of `month` as a day list of the month page would show it on its own.
    void expectSameAsEachDaysOwnList(const MonthEventsController& month)
    {
        for (int i = 0; i < days; ++i) {
            DayEventsController day;
            day.setStore(store.get());
            day.setDate(first.addDays(i));
            // The day list is told not to follow the sort settings so its order matches the
            // month's start-time order; the month's switches are copied before fetch.
            day.setFollowSortSettings(false);
            day.setFilter(month.filter());
            day.setDemo(month.demo());
            day.setGroupByCalendarColor(month.groupByCalendarColor());
            day.fetch();
            EXPECT_EQ(titles(month.rows(i)), titles(day.rows())) << qPrintable(first.addDays(i).toString());
        }
    }

    std::unique_ptr<MonthEventsController> shownMonth()
    {
        auto month = std::make_unique<MonthEventsController>();
        month->setStore(store.get());
        month->setFirstDate(first);
        month->setDayCount(days);
        return month;
    }
};

TEST_F(MonthEventsControllerTest, EachDayHoldsWhatItsOwnListWouldUnderEverySwitch)
{
    const auto month = shownMonth();
    // rows stays empty until fetch is called.
    EXPECT_TRUE(month->rows(7).isEmpty()); // nothing is asked before the page appears
    month->fetch();
    // Start time, then calendar, whatever the user's order; the trip lies on two days.
    EXPECT_EQ(titles(month->rows(7)), (QStringList{"Trip", "Buy milk", "Standup", "Review"}));
    EXPECT_EQ(titles(month->rows(6)), QStringList{"Trip"});
    EXPECT_TRUE(month->rows(0).isEmpty());
    expectSameAsEachDaysOwnList(*month);

    struct Case {
        EventFilter::Value filter;
        bool group;
        MonthEventsController::Demo demo;
    } cases[] = {
        {EventFilter::tasks, false, {}},
        {EventFilter::events, true, {}},
        {EventFilter::both, true, {true, false, true}},
        {EventFilter::tasks, false, {true, true, false}},
    };
    // The month is never fetched again in this loop; each comparison expects the setters alone to
    // have updated its rows.
    for (const Case& c : cases) {
        month->setFilter(c.filter);
        month->setGroupByCalendarColor(c.group);
        month->setDemo(c.demo);
        expectSameAsEachDaysOwnList(*month);
    }
}

TEST_F(MonthEventsControllerTest, FetchesAgainOnStoreChangesAndAnotherRunOfDays)
{
    const auto month = shownMonth();
    month->fetch();
    // Connected after the first fetch, so only fetches caused by the change count.
    QSignalSpy changed(month.get(), &MonthEventsController::rowsChanged);
    vdir.addEvent(QStringLiteral("work"), QStringLiteral("lunch"), QStringLiteral("Lunch"),
                  QStringLiteral("20260302T120000"), QStringLiteral("20260302T130000"));
    store->eventStore()->refreshSourcesIfNecessary();
    // Several rounds of processEvents let queued work and signals from the refresh run.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_GE(changed.count(), 1);
    // Lunch at 12:00 falls between Standup at 9:30 and Review at 14:00.
    EXPECT_EQ(titles(month->rows(7)), (QStringList{"Trip", "Buy milk", "Standup", "Lunch", "Review"}));

    // A week earlier: the event before the old run is now on the first day.
    month->setFirstDate(first.addDays(-1));
    EXPECT_EQ(titles(month->rows(0)), QStringList{"Before the run"});
    // The run now starts on 22 February, so 2 March moves from index 7 to 8; 21 February is before
    // the run and 8 March is one past its end, both -1.
    EXPECT_EQ(month->dayIndex(QDateTime(QDate(2026, 3, 2), QTime(12, 0))), 8);
    EXPECT_EQ(month->dayIndex(first.addDays(-2)), -1);
    EXPECT_EQ(month->dayIndex(first.addDays(days - 1)), -1);
    // An index one past the last day gives no rows.
    EXPECT_TRUE(month->rows(days).isEmpty());
}

} // namespace
