/*
 * Tests the search view model over an event store built on a vdir fixture, with a fixed clock.
 * Each test writes its events first. open() then builds settings, store and model and sets the
 * search period. run() starts a search, pumps the event loop until the model stops searching, and
 * returns the titles in listed order. Together the tests cover title matching, the period's ends,
 * events spanning windows, tag and ready-made searches, empty text, and a search overtaken by a
 * newer one.
 */
#include "calendar/EventStoreSingleton.h"
#include "search/SearchViewModel.h"
#include "search/SpecialSearches.h"
#include "settings/Settings.h"
#include "settings/SettingsSuite.h"
#include "util/Clock.h"

#include "TestEnvironment.h"
#include "VdirFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QSet>
#include <gtest/gtest.h>
#include <memory>

namespace {

/// Two calendars in a vdir root, "now" fixed on Monday 14 December 2026 at 10:00 (a window
/// boundary of the year-back, half-year-ahead period), and a view model over the store.
class SearchViewModelTest : public ::testing::Test {
protected:
    TestEnvironment env;
    VdirFixture vdir{ env.root() + QStringLiteral("/vdir") };
    // Held by pointer so open() can build them after each test has written its events. Members are
    // destroyed in reverse order, so the model goes before the store it was given.
    std::unique_ptr<SettingsSuite> suite;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<EventStoreSingleton> store;
    std::unique_ptr<SearchViewModel> model;

    void SetUp() override
    {
        // A fixed "now" makes the period and its weekly windows the same on every run.
        Clock::setFixedNow(QDateTime(QDate(2026, 12, 14), QTime(10, 0)));
        vdir.addCalendar(QStringLiteral("home"), QStringLiteral("Home"), QStringLiteral("#3366cc"));
        vdir.addCalendar(QStringLiteral("work"), QStringLiteral("Work"), QStringLiteral("#cc3333"));
    }
    void TearDown() override
    {
        // The model is released before the clock goes back to the real time.
        model.reset();
        Clock::setFixedNow(QDateTime());
    }

    /// Opens the store over the fixture events and makes the view model with the period.
    void open(int monthsBack = 12, int monthsAhead = 6)
    {
        suite = std::make_unique<SettingsSuite>(env.configHome() + QStringLiteral("/settings.json"));
        settings = std::make_unique<Settings>(suite.get());
        EventStore::Options o;
        o.localRoot = env.dataHome() + QStringLiteral("/quillora/calendars");
        o.extraVdirRoots = { vdir.root() };
        o.refreshIntervalMs = 0;
        store = std::make_unique<EventStoreSingleton>(o, settings.get());
        ASSERT_TRUE(VdirFixture::grantAccess(*store));
        model = std::make_unique<SearchViewModel>();
        model->setStore(store->eventStore());
        // The third and fourth fields are false and empty here. The tag tests set them to true and
        // a tag.
        model->setSearchConfiguration({ monthsBack, monthsAhead, false, QString() });
    }

    /// Runs a search to its end; the titles listed.
    QStringList run(const QString& text)
    {
        model->search(text);
        waitUntilDone();
        return titles();
    }
    void waitUntilDone()
    {
        QElapsedTimer t;
        t.start();
        // Handles queued events in 5 ms slices for up to 10 s, so results posted to this thread
        // arrive. Still searching after that fails the test.
        while (model->isSearching() && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ASSERT_FALSE(model->isSearching());
    }
    QStringList titles() const
    {
        QStringList out;
        for (const EventPtr& e : model->searchResultArray())
            out << e->title.value_or(QStringLiteral("<none>"));
        return out;
    }
};

// The period runs from 14 December 2025 to 14 June 2027. The events dated 1 December 2025 and 15
// June 2027 therefore fall outside it. The untitled event matches only in its notes and is not
// found. "Dëntist" differs from "dentist" by its diaeresis.
TEST_F(SearchViewModelTest, TitleSearchIgnoresCaseButNotDiacriticsAndListsNewestFirst)
{
    vdir.addEvent("home", "a", "DENTIST", "20261201T090000", "20261201T100000");
    vdir.addEvent("work", "b", "Call the dentist about the crown", "20270301T090000", "20270301T093000");
    vdir.addEvent("home", "c", "Dentist check-up", "20261202T140000", "20261202T150000");
    vdir.addEvent("home", "d", QString(), "20261203T090000", "20261203T100000", "dentist in the notes only");
    vdir.addEvent("work", "e", "Dëntist with diaeresis", "20261204T090000", "20261204T100000");
    vdir.addEvent("home", "f", "Dentist before the period", "20251201T090000", "20251201T100000");
    vdir.addEvent("home", "g", "Dentist after the period", "20270615T090000", "20270615T100000");
    open();

    // Window by window from the latest, and in a window by start, latest first (1 and 2
    // December share a window).
    EXPECT_EQ(run(QStringLiteral("dentist")),
        (QStringList{ "Call the dentist about the crown", "Dentist check-up", "DENTIST" }));
    // Upper-case Ë matches lower-case ë, so case is folded for accented letters too.
    EXPECT_EQ(run(QStringLiteral("DËNTIST")), QStringList{ "Dëntist with diaeresis" });
}

TEST_F(SearchViewModelTest, NothingAheadEndsAtTheStartOfToday)
{
    vdir.addEvent("home", "today", "Standup", "20261214T150000", "20261214T151500");
    vdir.addEvent("home", "yesterday", "Standup", "20261213T150000", "20261213T151500");
    // A period with nothing ahead ends at 00:00 today. The standup at 15:00 today is outside it,
    // and yesterday's is inside.
    open(1, 0);
    const QStringList found = run(QStringLiteral("standup"));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(model->searchResultArray().first()->startDate.date(), QDate(2026, 12, 13));
}

TEST_F(SearchViewModelTest, AnEventAcrossAWindowBoundaryIsListedOnce)
{
    // Sunday to Tuesday over the boundary at Monday 14 December, 00:00; a daily series puts
    // an occurrence in each of the two windows as well.
    vdir.addEvent("home", "trip", "Trip to the coast", "20261213", "20261216");
    VdirFixture::writeFile(vdir.root() + QStringLiteral("/work/series.ics"),
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//EN\r\nBEGIN:VEVENT\r\nUID:series\r\n"
        "DTSTAMP:20240101T000000Z\r\nDTSTART;TZID=Europe/Berlin:20261212T230000\r\n"
        "DTEND;TZID=Europe/Berlin:20261213T010000\r\nRRULE:FREQ=DAILY;COUNT=3\r\nSUMMARY:Night trip watch\r\n"
        "END:VEVENT\r\nEND:VCALENDAR\r\n");
    open();
    // Four results with four distinct starts show that neither the trip nor an occurrence
    // overlapping both windows is listed twice.
    EXPECT_EQ(run(QStringLiteral("trip")),
        (QStringList{ "Night trip watch", "Night trip watch", "Trip to the coast", "Night trip watch" }));
    QSet<QDateTime> starts;
    for (const EventPtr& e : model->searchResultArray())
        starts.insert(e->startDate);
    EXPECT_EQ(starts.size(), 4);
}

TEST_F(SearchViewModelTest, TagSearchLooksAnywhereInTheNotesInAnyCase)
{
    vdir.addEvent("home", "t1", "Head tag", "20261210T090000", "20261210T100000", "@task:unfinished\nbuy milk");
    vdir.addEvent("home", "t2", "Lower down", "20261211T090000", "20261211T100000", "notes first\n@TASK:Unfinished");
    vdir.addEvent("home", "t3", "Done", "20261212T090000", "20261212T100000", "@task:completed\n");
    vdir.addEvent("work", "t4", "Unfinished in the title", "20261209T090000", "20261209T100000");
    vdir.addEvent("work", "t5", "Pink", "20261208T090000", "20261208T100000", "@color:pink\n");
    open();
    model->setSearchConfiguration({ 12, 6, true, QStringLiteral("@task:unfinished") });
    // The tag is found on any line of the notes, in any case. The completed task, the word only in
    // a title, and other tags are passed over. The newer match is listed first.
    EXPECT_EQ(run(QStringLiteral("none")), (QStringList{ "Lower down", "Head tag" }));
    model->setSearchConfiguration({ 12, 6, true, QStringLiteral("@color:pink") });
    EXPECT_EQ(run(QStringLiteral("none")), QStringList{ "Pink" });
}

TEST_F(SearchViewModelTest, ReadyMadeSearchesFindTasksAndMarkers)
{
    vdir.addEvent("home", "late", "Late task", "20261211T090000", "20261211T100000", "@task:unfinished\n");
    vdir.addEvent("home", "soon", "Task later today", "20261214T150000", "20261214T160000", "@task:unfinished\n");
    vdir.addEvent("home", "done", "Done task", "20261210T090000", "20261210T100000", "@task:completed\n");
    vdir.addEvent("work", "green", "Green one", "20270110T090000", "20270110T100000", "@task:completed\n@color:green\n");
    open();
    // This local run shadows the fixture's run. It applies the configuration of the entry whose
    // label key matches, for 12 months back and 6 ahead. An unknown label leaves the previous
    // configuration in place.
    auto run = [&](const char* label) {
        for (const SpecialSearches::Entry& e : SpecialSearches::all())
            if (QLatin1String(e.labelKey) == QLatin1String(label))
                model->setSearchConfiguration(SpecialSearches::configuration(e, 12, 6));
        return this->run(QStringLiteral("none"));
    };
    // Overdue: unfinished before the start of today only.
    EXPECT_EQ(run("OVERDUE_TASKS"), QStringList{ "Late task" });
    // Unfinished tasks include the one later today, which the overdue search left out.
    EXPECT_EQ(run("UNFINISHED_TASKS"), (QStringList{ "Task later today", "Late task" }));
    // The completed task carrying a colour marker counts too.
    EXPECT_EQ(run("COMPLETED_TASKS"), (QStringList{ "Green one", "Done task" }));
    EXPECT_EQ(run("GREEN"), QStringList{ "Green one" });
    EXPECT_TRUE(run("PINK").isEmpty());
}

TEST_F(SearchViewModelTest, AnEmptyTextClearsTheListWithoutAStoreQuery)
{
    vdir.addEvent("home", "a", "Dentist", "20261201T090000", "20261201T100000");
    open();
    ASSERT_EQ(run(QStringLiteral("dent")).size(), 1);

    // The connection is direct, so the slot runs on whichever thread emits storeQueried. That is
    // why the counter is atomic.
    std::atomic<int> queries{ 0 };
    QObject::connect(model.get(), &SearchViewModel::storeQueried, model.get(), [&] { ++queries; }, Qt::DirectConnection);
    // Empty text clears the list without querying the store.
    EXPECT_TRUE(run(QString()).isEmpty());
    EXPECT_EQ(queries.load(), 0);
}

TEST_F(SearchViewModelTest, AStaleSearchStopsAtItsNextCheckpointAndNeverTouchesTheList)
{
    vdir.addEvent("home", "a", "Dentist", "20270610T090000", "20270610T100000");
    vdir.addEvent("home", "b", "Dance class", "20270611T090000", "20270611T100000");
    open();

    // The first search is held inside its first store query until the second has started.
    QSemaphore firstQuerying;
    QSemaphore secondStarted;
    QHash<qint64, int> queriesByToken;
    std::mutex mutex;
    // Runs on the emitting thread. For token 1 it tells the test the first query has begun, then
    // blocks until the second search has started.
    QObject::connect(model.get(), &SearchViewModel::storeQueried, model.get(), [&](qint64 token) {
        {
            std::lock_guard lock(mutex);
            ++queriesByToken[token];
        }
        if (token == 1) {
            firstQuerying.release();
            secondStarted.acquire();
        }
    }, Qt::DirectConnection);
    int resets = 0;
    QObject::connect(model.get(), &SearchViewModel::searchResultsReset, model.get(), [&] { ++resets; });

    model->search(QStringLiteral("d"));
    // Waits up to 10 s for the first search to reach its first query.
    ASSERT_TRUE(firstQuerying.tryAcquire(1, 10000));
    model->search(QStringLiteral("de"));
    // Frees the first search only after the second has been started.
    secondStarted.release();
    waitUntilDone();

    EXPECT_FALSE(model->isCurrentSearch(1));
    EXPECT_TRUE(model->isCurrentSearch(2));
    EXPECT_EQ(titles(), QStringList{ "Dentist" });
    std::lock_guard lock(mutex);
    // The stale search made only the one query it was held in, so it stopped at its next
    // checkpoint. The current search made 79 queries, matching the 79 weekly windows of a year
    // back and half a year ahead from 14 December 2026.
    EXPECT_EQ(queriesByToken.value(1), 1);
    EXPECT_EQ(queriesByToken.value(2), 79);
    // One reset means only the current search replaced the list.
    EXPECT_EQ(resets, 1);
}

} // namespace
