/*
 * Drives DayEventsController against a real EventStoreSingleton over a vdir fixture. SetUp builds
 * two calendars with five items on Monday 2 March 2026. Two of those items are tasks, marked by
 * @task: tags in their notes. The tests show the order of calls: setStore, then setDate, then
 * fetch before any rows appear. Store changes later refresh the rows by themselves, while sort
 * settings wait for the next fetch. Filter, demo and grouping apply at once. A task toggle changes
 * the row immediately and is written to disk on a later turn of the event loop.
 */
#include "calendar/EventStoreSingleton.h"
#include "calendar/EventTags.h"
#include "pages/DayEventsController.h"
#include "settings/Settings.h"
#include "settings/SettingsSuite.h"

#include "TestEnvironment.h"
#include "VdirFixture.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

/// A store over two calendars with a day (Monday 2 March 2026) of three events and two tasks.
class DayEventsControllerTest : public ::testing::Test {
protected:
    TestEnvironment env;
    // Built from env's root, so env must be declared before vdir, because members are initialised
    // in declaration order.
    VdirFixture vdir{env.root() + QStringLiteral("/vdir")};
    std::unique_ptr<SettingsSuite> suite;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<EventStoreSingleton> store;
    const QDateTime day{QDate(2026, 3, 2), QTime(0, 0)};
    QString milkFile;

    void SetUp() override
    {
        vdir.addCalendar(QStringLiteral("work"), QStringLiteral("Work"), QStringLiteral("#3366CC"));
        vdir.addCalendar(QStringLiteral("home"), QStringLiteral("Home"), QStringLiteral("#CC3333"));
        vdir.addEvent(QStringLiteral("work"), QStringLiteral("standup"), QStringLiteral("Standup"),
                      QStringLiteral("20260302T093000"), QStringLiteral("20260302T094500"));
        vdir.addEvent(QStringLiteral("work"), QStringLiteral("review"), QStringLiteral("Review"),
                      QStringLiteral("20260302T140000"), QStringLiteral("20260302T150000"),
                      QStringLiteral("@color:pink\nbring slides"));
        // Date-only start and end values make this the all-day item, which the expected orders
        // place first, as if it started at midnight.
        vdir.addEvent(QStringLiteral("home"), QStringLiteral("trip"), QStringLiteral("Trip"), QStringLiteral("20260302"),
                      QStringLiteral("20260303"));
        // The path is kept so the tests can read and rewrite the raw file later.
        milkFile = vdir.addEvent(QStringLiteral("home"), QStringLiteral("milk"), QStringLiteral("Buy milk"),
                                 QStringLiteral("20260302T080000"), QStringLiteral("20260302T081500"),
                                 QStringLiteral("@task:unfinished\n@color:green\nsemi-skimmed"));
        vdir.addEvent(QStringLiteral("home"), QStringLiteral("bins"), QStringLiteral("Bins out"),
                      QStringLiteral("20260302T190000"), QStringLiteral("20260302T191500"),
                      QStringLiteral("@task:completed\n"));
        // Settings are created before the store because the store is given the settings pointer.
        suite = std::make_unique<SettingsSuite>(env.configHome() + QStringLiteral("/settings.json"));
        settings = std::make_unique<Settings>(suite.get());
        EventStore::Options o;
        o.localRoot = env.dataHome() + QStringLiteral("/quillora/calendars");
        o.extraVdirRoots = {vdir.root()};
        // The tests trigger refreshes themselves with refreshSourcesIfNecessary.
        o.refreshIntervalMs = 0;
        store = std::make_unique<EventStoreSingleton>(o, settings.get());
        // A fatal failure here makes gtest skip the test body.
        ASSERT_TRUE(VdirFixture::grantAccess(*store));
    }

    // An item without a title shows up as an empty string, so the list length always matches the
    // row count.
    static QStringList titles(const DayEventsController& c)
    {
        QStringList out;
        for (const EventPtr& e : c.rows())
            out << e->title.value_or(QString());
        return out;
    }

    // Several passes of processEvents let posted events run, along with any events they post in
    // turn, such as a store change notice or a deferred save.
    static void turnEventLoop()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
};

TEST_F(DayEventsControllerTest, FetchesOnAppearingAndOnEveryStoreChange)
{
    DayEventsController c;
    c.setStore(store.get());
    c.setDate(day);
    // setStore and setDate alone load nothing. Rows are filled only by fetch.
    EXPECT_TRUE(c.rows().isEmpty()); // nothing is asked before the list appears
    c.fetch();
    // Start time, then calendar: the all-day event sorts as midnight.
    EXPECT_EQ(titles(c), (QStringList{"Trip", "Buy milk", "Standup", "Review", "Bins out"}));

    QSignalSpy changed(&c, &DayEventsController::rowsChanged);
    vdir.addEvent(QStringLiteral("work"), QStringLiteral("lunch"), QStringLiteral("Lunch"),
                  QStringLiteral("20260302T120000"), QStringLiteral("20260302T130000"));
    // Makes the store read the new file. The controller then refreshes its rows through the
    // store's change signal, without calling fetch.
    store->eventStore()->refreshSourcesIfNecessary();
    turnEventLoop();
    // Checked with "at least", because one refresh may be reported more than once.
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(titles(c), (QStringList{"Trip", "Buy milk", "Standup", "Lunch", "Review", "Bins out"}));

    // A change of the sort settings reaches the list when it next appears.
    settings->setPrimarySortSetting(SortOption::alphabetical);
    // The old order remains, so changing a setting does not re-fetch by itself.
    EXPECT_EQ(titles(c).first(), QStringLiteral("Trip"));
    c.fetch();
    EXPECT_EQ(titles(c), (QStringList{"Bins out", "Buy milk", "Lunch", "Review", "Standup", "Trip"}));
    // Out-of-range values read as start time and calendar.
    suite->setValue(QStringLiteral("primarySortSetting"), 7);
    suite->setValue(QStringLiteral("secondarySortSetting"), -2);
    c.fetch();
    EXPECT_EQ(titles(c), (QStringList{"Trip", "Buy milk", "Standup", "Lunch", "Review", "Bins out"}));
}

TEST_F(DayEventsControllerTest, FilterAndDemoApplyAtOnce)
{
    DayEventsController c;
    c.setStore(store.get());
    c.setDate(day);
    c.fetch();
    // Filtering works on the fetched rows and needs no new fetch.
    c.setFilter(EventFilter::tasks);
    EXPECT_EQ(titles(c), (QStringList{"Buy milk", "Bins out"}));
    c.setFilter(EventFilter::events);
    EXPECT_EQ(titles(c), (QStringList{"Trip", "Standup", "Review"}));

    // The week demo of a Monday (the locale's first weekday is Sunday: index 1).
    c.setFilter(EventFilter::both);
    // The first flag switches to demo rows for the week's first day. With the third flag off, no
    // row has a marker colour.
    c.setDemo({true, false, false});
    EXPECT_EQ(titles(c), (QStringList{"Ruvia's birthday 🎂", "Workout", "Car Repair", "Project Meeting", "Pick up car 🚗"}));
    for (const EventPtr& e : c.rows())
        EXPECT_FALSE(EventTags::markerColor(*e).has_value());
    c.setDemo({true, false, true});
    // Turning the third flag on gives the second demo row a green marker.
    EXPECT_EQ(EventTags::markerColor(*c.rows().at(1)), MarkerColorEnum::green);
    c.setDemo({true, true, false});
    c.setFilter(EventFilter::tasks);
    EXPECT_EQ(titles(c).size(), 6);
    EXPECT_FALSE(titles(c).contains(QStringLiteral("Tennis 🎾")));

    // A demo task toggles on screen and is never saved.
    QSignalSpy refused(&c, &DayEventsController::toggleRefused);
    const EventPtr first = c.rows().first();
    EXPECT_FALSE(EventTags::isCompleted(*first));
    EXPECT_TRUE(c.toggleTask(0));
    EXPECT_TRUE(EventTags::isCompleted(*c.rows().first()));
    turnEventLoop();
    EXPECT_EQ(refused.count(), 0);
    // The store still returns its five real items for the day, so the demo toggle did not reach
    // it.
    EXPECT_EQ(store->eventsForDay(day, EventFilter::both, SortOption::startTime, SortOption::calendar).size(), 5);

    // Demo off: the store's events again.
    c.setDemo({});
    c.setFilter(EventFilter::both);
    EXPECT_EQ(titles(c), (QStringList{"Trip", "Buy milk", "Standup", "Review", "Bins out"}));
}

TEST_F(DayEventsControllerTest, MonthCellsIgnoreTheSortSettingsAndDotsGroupByColour)
{
    settings->setPrimarySortSetting(SortOption::alphabetical);
    DayEventsController c;
    c.setStore(store.get());
    c.setDate(day);
    // With this off, the alphabetical setting made above is ignored and the day's default order is
    // used.
    c.setFollowSortSettings(false);
    c.fetch();
    EXPECT_EQ(titles(c), (QStringList{"Trip", "Buy milk", "Standup", "Review", "Bins out"}));

    // Work (#3366CC) sorts before home (#CC3333); each colour keeps the day's order.
    c.setGroupByCalendarColor(true);
    EXPECT_EQ(titles(c), (QStringList{"Standup", "Review", "Trip", "Buy milk", "Bins out"}));
    c.setFilter(EventFilter::events);
    EXPECT_EQ(titles(c), (QStringList{"Standup", "Review", "Trip"}));

    c.setFollowSortSettings(true);
    c.setFilter(EventFilter::both);
    c.setGroupByCalendarColor(false);
    // Following the sort settings again brings back the alphabetical order.
    EXPECT_EQ(titles(c), (QStringList{"Bins out", "Buy milk", "Review", "Standup", "Trip"}));
}

TEST_F(DayEventsControllerTest, ToggleSavesOnTheNextTurnAndARefusalRestoresTheNotes)
{
    DayEventsController c;
    c.setStore(store.get());
    c.setDate(day);
    c.fetch();
    ASSERT_EQ(titles(c).at(1), QStringLiteral("Buy milk"));
    // A row that is not a task cannot be toggled, and the call returns false.
    EXPECT_FALSE(c.toggleTask(0)); // the all-day trip is not a task

    EXPECT_TRUE(c.toggleTask(1));
    EXPECT_TRUE(EventTags::isCompleted(*c.rows().at(1))); // at once, before the save
    // The file is unchanged until the event loop turns, because the save is deferred.
    EXPECT_FALSE(VdirFixture::readFile(milkFile).contains("@task:completed"));
    turnEventLoop();
    // The new tag replaces the unfinished one in place and keeps the other note lines. The
    // newlines appear as \n because iCalendar escapes them in text values.
    EXPECT_TRUE(VdirFixture::readFile(milkFile).contains("@task:completed\\n@color:green\\nsemi-skimmed"));
    EXPECT_TRUE(EventTags::isCompleted(*c.rows().at(1))); // fetched again from the store

    // Another program rewrites the file between the fetch and the save: the store refuses,
    // the row shows the stored state again and the controller says why.
    QSignalSpy refused(&c, &DayEventsController::toggleRefused);
    // The row is shown as unfinished again, but the file is rewritten before the deferred save
    // runs.
    EXPECT_TRUE(c.toggleTask(1));
    const QByteArray other = VdirFixture::readFile(milkFile).replace("semi-skimmed", "oat");
    VdirFixture::writeFile(milkFile, other);
    turnEventLoop();
    ASSERT_EQ(refused.count(), 1);
    // The refusal signal's second argument carries the StoreError, and its kind tells the caller
    // that the file changed underneath.
    EXPECT_EQ(refused.first().at(1).value<StoreError>().kind, StoreError::Kind::Conflict);
    // The other program's content survives, because the refused save wrote nothing.
    EXPECT_EQ(VdirFixture::readFile(milkFile), other);
    // The row is found by title rather than assumed to stay at index 1.
    const int milk = int(titles(c).indexOf(QStringLiteral("Buy milk")));
    ASSERT_GE(milk, 0);
    EXPECT_TRUE(EventTags::isCompleted(*c.rows().at(milk)));
}

} // namespace
