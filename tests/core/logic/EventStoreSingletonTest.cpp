/*
 * Tests EventStoreSingleton over a temporary vdir tree. Each calendar is a folder with displayname
 * and color files, and each event is a one-VEVENT .ics file; tests write these before calling
 * open(). open() builds the singleton with a local root under the data home plus the test root,
 * asks for full access and pumps the Qt event loop until the answer arrives. Tests then query days
 * through eventsForDay and eventsForDays, change the selected and default calendars and the vdir
 * roots through Settings over a SettingsSuite JSON file, and check that toggled tasks are written
 * back.
 */
#include "calendar/EventStoreSingleton.h"
#include "calendar/EventTags.h"
#include "calendar/TaskToggle.h"
#include "settings/Settings.h"
#include "settings/SettingsSuite.h"

#include "QtPrinters.h"
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

/// A store over a temporary vdir root with calendar folders the tests fill with events.
class EventStoreSingletonTest : public ::testing::Test {
protected:
    TestEnvironment env;
    // Members are destroyed in reverse declaration order, so the store goes before settings and
    // settings before the suite.
    std::unique_ptr<SettingsSuite> suite;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<EventStoreSingleton> store;
    QString root;

    void SetUp() override
    {
        // Test calendars live here, apart from the store's local root under the data home.
        root = env.root() + QStringLiteral("/vdir");
        suite = std::make_unique<SettingsSuite>(env.configHome() + QStringLiteral("/settings.json"));
        settings = std::make_unique<Settings>(suite.get());
    }

    void addCalendar(const QString& folder, const QString& title, const QString& color)
    {
        const QString path = root + QLatin1Char('/') + folder;
        // mkpath also creates the vdir root the first time.
        QDir().mkpath(path);
        writeFile(path + QStringLiteral("/displayname"), title.toUtf8());
        writeFile(path + QStringLiteral("/color"), color.toUtf8());
    }

    /// One VEVENT; times are local (Europe/Berlin) "YYYYMMDDTHHMMSS", or dates for all-day events.
    void addEvent(const QString& folder, const QString& uid, const QString& summary, const QString& start,
                  const QString& end, const QString& notes = {})
    {
        // An 8-character start such as "20240507" selects the all-day DATE form; "20240506T220000"
        // has 15 characters and gets the Europe/Berlin TZID form.
        const bool allDay = start.size() == 8;
        QString ics = QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Quillora tests//EN\r\nBEGIN:VEVENT\r\n");
        ics += QStringLiteral("UID:%1\r\nDTSTAMP:20240101T000000Z\r\n").arg(uid);
        if (allDay)
            ics += QStringLiteral("DTSTART;VALUE=DATE:%1\r\nDTEND;VALUE=DATE:%2\r\n").arg(start, end);
        else
            ics += QStringLiteral("DTSTART;TZID=Europe/Berlin:%1\r\nDTEND;TZID=Europe/Berlin:%2\r\n").arg(start, end);
        // A null summary omits SUMMARY and gives an untitled event; an empty but non-null one
        // would still write the line.
        if (!summary.isNull())
            ics += QStringLiteral("SUMMARY:%1\r\n").arg(summary);
        if (!notes.isEmpty())
            ics += QStringLiteral("DESCRIPTION:%1\r\n").arg(QString(notes).replace(QLatin1String("\n"), QLatin1String("\\n")));
        ics += QStringLiteral("END:VEVENT\r\nEND:VCALENDAR\r\n");
        writeFile(root + QLatin1Char('/') + folder + QLatin1Char('/') + uid + QStringLiteral(".ics"), ics.toUtf8());
    }

    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        // A fatal assertion returns only from this helper, so the calling test carries on after a
        // failed open.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    /// Opens the store and asks for access; true when the fixture calendars are listed.
    bool open(bool requestAccess = true)
    {
        EventStore::Options o;
        o.localRoot = env.dataHome() + QStringLiteral("/quillora/calendars");
        o.extraVdirRoots = {root};
        // Replaces any earlier store, so a second open() builds a fresh singleton.
        store = std::make_unique<EventStoreSingleton>(o, settings.get());
        if (!requestAccess)
            return true;
        bool answered = false;
        store->requestFullAccess([&](bool) { answered = true; });
        // At most 100 rounds of up to 20 ms each; success is judged by whether Work is listed, not
        // by the granted flag.
        for (int i = 0; i < 100 && !answered; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return calendarNamed(QStringLiteral("Work")) != nullptr;
    }

    CalendarPtr calendarNamed(const QString& title) const
    {
        // Linear search by title; the first match wins, and null is returned when none matches.
        for (const CalendarPtr& c : store->eventStore()->calendars()) {
            if (c->title == title)
                return c;
        }
        return {};
    }

    QStringList titlesOn(const QDate& day, EventFilter::Value filter = EventFilter::both,
                         SortOption::Value p = SortOption::startTime, SortOption::Value s = SortOption::calendar) const
    {
        QStringList out;
        for (const EventPtr& e : store->eventsForDay(day.startOfDay(), filter, p, s))
            out << *e->title;
        return out;
    }

    void addStandardCalendars()
    {
        addCalendar(QStringLiteral("work"), QStringLiteral("Work"), QStringLiteral("#3366CC"));
        // The lower-case title makes the case-insensitive calendar sort observable.
        addCalendar(QStringLiteral("home"), QStringLiteral("home"), QStringLiteral("#CC3333"));
        addCalendar(QStringLiteral("birthdays"), QStringLiteral("Birthdays"), QStringLiteral("#33AA33"));
    }
};

// Uses ASSERT so that a store without calendars ends the test at once.
#define OPEN_OR_FAIL() ASSERT_TRUE(open()) << "the store did not list the fixture calendars"

TEST_F(EventStoreSingletonTest, DayWindowFilterAndUntitledEvents)
{
    addStandardCalendars();
    // Runs 22:00 to 02:00, so it shows on both 6 and 7 May.
    addEvent("work", "late", "Late shift", "20240506T220000", "20240507T020000");
    addEvent("work", "standup", "Standup", "20240507T090000", "20240507T091500");
    // The untitled event appears under no filter: of the four 7 May candidates, three remain.
    addEvent("home", "untitled", QString(), "20240507T100000", "20240507T110000");
    addEvent("home", "milk", "Buy milk", "20240507", "20240508", QStringLiteral("@task:unfinished\nsemi-skimmed"));
    // Starts exactly at midnight of 8 May, so it lies outside 7 May's window.
    addEvent("home", "tomorrow", "Tomorrow", "20240508T000000", "20240508T010000");
    OPEN_OR_FAIL();

    EXPECT_EQ(titlesOn(QDate(2024, 5, 6)), QStringList{"Late shift"});
    // On the second day the late shift sorts as midnight, with the all-day task.
    const QStringList both = titlesOn(QDate(2024, 5, 7));
    ASSERT_EQ(both.size(), 3) << both;
    // The late shift clamps to midnight and the task is all-day; their order depends on colour, so
    // only Standup's last place is checked.
    EXPECT_EQ(both.last(), QStringLiteral("Standup"));
    EXPECT_EQ(titlesOn(QDate(2024, 5, 7), EventFilter::tasks), QStringList{"Buy milk"});
    EXPECT_EQ(titlesOn(QDate(2024, 5, 7), EventFilter::events), (QStringList{"Late shift", "Standup"}));
}

TEST_F(EventStoreSingletonTest, WindowIsOneLocalDayAcrossClockChanges)
{
    addStandardCalendars();
    // 27 October 2024 has 25 hours in Berlin.
    addEvent("work", "early", "Early", "20241027T000000", "20241027T003000");
    // The day has 25 hours, so a fixed 24-hour window from 00:00 CEST would end at 23:00 CET and
    // miss this 23:30 start.
    addEvent("work", "last", "Last", "20241027T233000", "20241027T235900");
    addEvent("work", "next", "Next day", "20241028T000000", "20241028T003000");
    addEvent("work", "before", "Day before", "20241026T233000", "20241026T235959");
    OPEN_OR_FAIL();
    EXPECT_EQ(titlesOn(QDate(2024, 10, 27)), (QStringList{"Early", "Last"}));
    // From the middle of the day the window is the same.
    const QList<EventPtr> fromNoon = store->eventsForDay(QDateTime(QDate(2024, 10, 27), QTime(12, 0)), EventFilter::both,
                                                         SortOption::startTime, SortOption::calendar);
    EXPECT_EQ(fromNoon.size(), 2);
}

TEST_F(EventStoreSingletonTest, HiddenCalendars)
{
    addStandardCalendars();
    addEvent("work", "a", "Work thing", "20240507T090000", "20240507T100000");
    addEvent("home", "b", "Home thing", "20240507T090000", "20240507T100000");
    OPEN_OR_FAIL();
    const CalendarPtr work = calendarNamed(QStringLiteral("Work"));
    const CalendarPtr home = calendarNamed(QStringLiteral("home"));
    const CalendarPtr birthdays = calendarNamed(QStringLiteral("Birthdays"));

    // A mistyped setting hides nothing.
    suite->setValue(QStringLiteral("unselected_calendar_ids"), QStringLiteral("not a list"));
    EXPECT_EQ(store->selectedCalendars().size(), store->eventStore()->calendars().size());

    QSignalSpy changed(store.get(), &EventStoreSingleton::selectedCalendarsChanged);
    // A single call emits exactly one change signal.
    store->setSelectedCalendars({home, birthdays});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(titlesOn(QDate(2024, 5, 7)), QStringList{"Home thing"});
    EXPECT_FALSE(store->selectedCalendars().contains(work));

    // All hidden: every day is empty.
    store->setSelectedCalendars({});
    EXPECT_TRUE(store->selectedCalendars().isEmpty());
    EXPECT_TRUE(titlesOn(QDate(2024, 5, 7)).isEmpty());

    // A hidden calendar deleted elsewhere leaves the setting at the next save of the choice.
    settings->setUnselectedCalendarIds({work->calendarIdentifier, QStringLiteral("gone-calendar")});
    store->setSelectedCalendars(store->selectedCalendars());
    EXPECT_EQ(settings->unselectedCalendarIds(), QStringList{work->calendarIdentifier});
}

TEST_F(EventStoreSingletonTest, DefaultCalendar)
{
    addStandardCalendars();
    // Builds the store without asking for access.
    ASSERT_TRUE(open(false));
    // Before access is granted there is no default calendar.
    EXPECT_EQ(store->defaultCalendar(), nullptr);
    // A second store, this time granted access.
    OPEN_OR_FAIL();
    EXPECT_EQ(store->defaultCalendar(), store->eventStore()->defaultCalendarForNewEvents());
    const CalendarPtr home = calendarNamed(QStringLiteral("home"));
    store->setDefaultCalendar(home);
    EXPECT_EQ(settings->defaultCalendarId(), home->calendarIdentifier);
    EXPECT_EQ(store->defaultCalendar(), home);
    // An unknown id falls back to the store's default for new events.
    settings->setDefaultCalendarId(QStringLiteral("no-such-calendar"));
    EXPECT_EQ(store->defaultCalendar(), store->eventStore()->defaultCalendarForNewEvents());
}

TEST_F(EventStoreSingletonTest, CalendarsBySourceSortedByLowerCasedTitle)
{
    addStandardCalendars();
    OPEN_OR_FAIL();
    // Groups are keyed by source title; a code-point sort would put "home" after "Work", while
    // lower-cased titles put it between Birthdays and Work.
    const QHash<QString, QList<CalendarPtr>> groups = store->calendarsBySource(false);
    const CalendarPtr work = calendarNamed(QStringLiteral("Work"));
    ASSERT_TRUE(work && work->source);
    QStringList titles;
    for (const CalendarPtr& c : groups.value(work->source->title))
        titles << c->title;
    EXPECT_EQ(titles, (QStringList{"Birthdays", "home", "Work"}));
}

TEST_F(EventStoreSingletonTest, FollowsTheVdirRootsSetting)
{
    addStandardCalendars();
    const QString extra = env.root() + QStringLiteral("/more");
    QDir().mkpath(extra + QStringLiteral("/travel"));
    // The Travel folder has no color file; a display name is enough to list it.
    writeFile(extra + QStringLiteral("/travel/displayname"), "Travel");
    OPEN_OR_FAIL();
    EXPECT_EQ(calendarNamed(QStringLiteral("Travel")), nullptr);
    settings->setVdirRoots({extra});
    // Roots from the setting come before the roots given in the store's options.
    EXPECT_EQ(store->effectiveVdirRoots(), (QStringList{extra, root}));
    // The new root is picked up through the event loop, so the test pumps up to 50 rounds.
    for (int i = 0; i < 50 && !calendarNamed(QStringLiteral("Travel")); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_NE(calendarNamed(QStringLiteral("Travel")), nullptr);
}

TEST_F(EventStoreSingletonTest, ToggledTaskIsSavedOnTheNextTurn)
{
    addStandardCalendars();
    // Milk's notes begin with plain text, so its tag does not count.
    addEvent("home", "milk", "Buy milk", "20240507", "20240508", QStringLiteral("semi-skimmed\n@task:unfinished"));
    // Eggs counts as a task because tag lines open its notes, with the colour tag before the task
    // tag.
    addEvent("home", "eggs", "Eggs", "20240507", "20240508", QStringLiteral("@color:green\n@task:unfinished\nsix"));
    OPEN_OR_FAIL();
    const QList<EventPtr> tasks = store->eventsForDay(QDate(2024, 5, 7).startOfDay(), EventFilter::tasks,
                                                      SortOption::startTime, SortOption::calendar);
    ASSERT_EQ(tasks.size(), 1); // the tag of "Buy milk" is not at the head: not a task
    const EventPtr eggs = tasks.constFirst();
    EXPECT_TRUE(TaskToggle::toggle(store->eventStore(), eggs, false));
    // Nothing is written before the event loop turns.
    const QString file = root + QStringLiteral("/home/eggs.ics");
    // Before the loop turns, the file on disk still lacks the completed tag.
    QFile before(file);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    EXPECT_FALSE(before.readAll().contains("@task:completed"));
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QFile after(file);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    const QByteArray saved = after.readAll();
    // The description keeps newlines escaped, and the task tag now comes ahead of the colour tag.
    EXPECT_TRUE(saved.contains("@task:completed\\n@color:green\\nsix")) << saved.toStdString();
    // A fresh fetch reads the stored state.
    const QList<EventPtr> again = store->eventsForDay(QDate(2024, 5, 7).startOfDay(), EventFilter::tasks,
                                                      SortOption::startTime, SortOption::calendar);
    ASSERT_EQ(again.size(), 1);
    EXPECT_TRUE(EventTags::isCompleted(*again.constFirst()));
}

TEST_F(EventStoreSingletonTest, ARunOfDaysGivesEachDayWhatItsOwnQueryGives)
{
    addStandardCalendars();
    // Around the clock change of 27 October 2024 (25 hours in Berlin): events crossing
    // midnight, starting before the run, all-day spans, instants on a day's first second,
    // a daily series, an untitled event and tasks.
    addEvent("work", "before", "From before", "20241024T200000", "20241026T010000");
    addEvent("work", "late", "Late shift", "20241026T220000", "20241027T020000");
    addEvent("work", "clock", "Clock change", "20241027T020000", "20241027T033000");
    addEvent("home", "trip", "Trip", "20241027", "20241030");
    // A zero-length instant at 00:00 on 28 October.
    addEvent("home", "instant", "Midnight", "20241028T000000", "20241028T000000");
    addEvent("home", "untitled", QString(), "20241028T100000", "20241028T110000");
    addEvent("home", "milk", "Buy milk", "20241028T080000", "20241028T081500", QStringLiteral("@task:unfinished\n"));
    addEvent("work", "bins", "Bins out", "20241029T190000", "20241029T191500", QStringLiteral("@task:completed\n"));
    addEvent("work", "last", "Last day", "20241031T233000", "20241101T003000");
    // The daily series with COUNT=5 runs 25 to 29 October at 07:30.
    writeFile(root + QStringLiteral("/work/daily.ics"),
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Quillora tests//EN\r\nBEGIN:VEVENT\r\nUID:daily\r\n"
        "DTSTAMP:20240101T000000Z\r\nDTSTART;TZID=Europe/Berlin:20241025T073000\r\n"
        "DTEND;TZID=Europe/Berlin:20241025T080000\r\nRRULE:FREQ=DAILY;COUNT=5\r\nSUMMARY:Daily\r\n"
        "END:VEVENT\r\nEND:VCALENDAR\r\n");
    OPEN_OR_FAIL();

    const QDate first(2024, 10, 25);
    constexpr int days = 7;
    for (EventFilter::Value filter : {EventFilter::both, EventFilter::events, EventFilter::tasks}) {
        // From the middle of the first day: the run still starts at its midnight.
        const QList<QList<EventPtr>> run = store->eventsForDays(
            QDateTime(first, QTime(15, 0)), days, filter, SortOption::startTime, SortOption::calendar);
        ASSERT_EQ(run.size(), days);
        for (int i = 0; i < days; ++i) {
            const QDate day = first.addDays(i);
            QStringList titles;
            for (const EventPtr& e : run.at(i))
                titles << *e->title;
            EXPECT_EQ(titles, titlesOn(day, filter)) << qPrintable(day.toString(Qt::ISODate)) << " filter " << filter;
        }
    }
    // The fixture does reach the clock change: the late shift, the change, the trip and the series.
    EXPECT_EQ(titlesOn(QDate(2024, 10, 27)).size(), 4);
    // A run of zero days returns an empty list.
    EXPECT_TRUE(store->eventsForDays(first.startOfDay(), 0, EventFilter::both, SortOption::startTime,
                                     SortOption::calendar).isEmpty());
}

} // namespace
