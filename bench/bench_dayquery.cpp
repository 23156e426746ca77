// eventsForDay, including the filter and the sort, for a day with 30 events in a store of
// 10,000 events. The calendars are generated in a temporary folder at start and removed at
// the end; nothing is written to the real home.
#include "calendar/EventOrder.h"
#include "calendar/EventStoreSingleton.h"
#include "settings/Settings.h"
#include "settings/SettingsSuite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include "util/DateUtils.h"
#include <cstdio>
#include <memory>

namespace {

// Builds one shared fixture and measures day queries against it. `main` points TZ and the XDG
// folders into a temporary directory, `generate` writes five vdir calendars with one .ics file per
// event, and an `EventStoreSingleton` opened over them is waited on before any benchmark runs.
// Every benchmark reads that fixture through `g_fixture`: the full day query with two sort pairs,
// the first-time build, and the pieces taken apart (store window, filter and sort, day window).
// The two full day queries skip the run when the last iteration did not return exactly
// `kEventsOnDay` events.
constexpr int kTotalEvents = 10000;
constexpr int kEventsOnDay = 30;
const QDate kDay(2026, 5, 6);

// Members are destroyed in reverse order, so the store goes first and the temporary folder,
// declared first, is removed last, after everything that uses it.
struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<SettingsSuite> suite;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<EventStoreSingleton> store;
};
// Set only once the store has answered its access request, and cleared again before `main`
// returns.
Fixture* g_fixture = nullptr;

// Writes one calendar with one VEVENT. Timed events carry TZID Europe/Berlin and end `minutes`
// later (07:00 with 45 gives DTEND …T074500). All-day events end on the next date, which is
// exclusive. Notes go in as given, so the `\\n` in `kNotes` stays the iCalendar escaped newline.
QByteArray ics(int n, const QDateTime& start, int minutes, bool allDay, const QString& title, const QString& notes)
{
    QByteArray out = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Quillora bench//EN\r\nBEGIN:VEVENT\r\n";
    out += "UID:bench-" + QByteArray::number(n) + "\r\nDTSTAMP:20260101T000000Z\r\n";
    if (allDay) {
        out += "DTSTART;VALUE=DATE:" + start.date().toString(QStringLiteral("yyyyMMdd")).toLatin1() + "\r\n";
        out += "DTEND;VALUE=DATE:" + start.date().addDays(1).toString(QStringLiteral("yyyyMMdd")).toLatin1() + "\r\n";
    } else {
        const QString f = QStringLiteral("yyyyMMdd'T'HHmmss");
        out += "DTSTART;TZID=Europe/Berlin:" + start.toString(f).toLatin1() + "\r\n";
        out += "DTEND;TZID=Europe/Berlin:" + start.addSecs(minutes * 60).toString(f).toLatin1() + "\r\n";
    }
    out += "SUMMARY:" + title.toUtf8() + "\r\n";
    if (!notes.isEmpty())
        out += "DESCRIPTION:" + notes.toUtf8() + "\r\n";
    out += "END:VEVENT\r\nEND:VCALENDAR\r\n";
    return out;
}

bool generate(const QString& root)
{
    static const char* const kColors[] = {"#3366CC", "#CC3333", "#33AA33", "#E0A020", "#8844AA"};
    static const char* const kTitles[] = {"Standup", "Lunch with Åsa", "dentist", "Review", "Éclair tasting",
                                          "Call Grandma", "gym", "Project Meeting", "Buy milk", "Tennis 🎾"};
    static const char* const kNotes[] = {"", "@task:unfinished\\n", "@task:completed\\n@color:blue\\nnotes",
                                         "@color:green\\n", "Some plain notes"};
    // The fixed seed writes the same 10,000 files on every run, so figures stay comparable.
    QRandomGenerator random(42);
    // The five folders and their color files must exist before the event loop below writes into
    // `cal(n % 5)`.
    for (int c = 0; c < 5; ++c) {
        const QString folder = root + QStringLiteral("/cal%1").arg(c);
        QDir().mkpath(folder);
        QFile color(folder + QStringLiteral("/color"));
        if (!color.open(QIODevice::WriteOnly))
            return false;
        color.write(kColors[c]);
    }
    for (int n = 0; n < kTotalEvents; ++n) {
        QDateTime start;
        bool allDay = false;
        // The 30 events of the measured day: n 0–3 are all-day; n 4 starts at 22:00 the evening
        // before and lasts 240 minutes, so it reaches 02:00 on the day; the rest are timed at hour
        // 7 + n % 12 and minute (n·7) % 60, so n 10 starts at 17:10.
        if (n < kEventsOnDay) {
            // The measured day: a few all-day events, one from the evening before, the rest timed.
            allDay = n < 4;
            start = n == 4 ? QDateTime(kDay.addDays(-1), QTime(22, 0))
                           : QDateTime(kDay, QTime(7 + n % 12, (n * 7) % 60));
        } else {
            // Random days lie within [-1800, 1800) days of `kDay`. Any draw landing on the day or
            // the evening before is pushed three days on, so only the 30 events above can touch
            // the day.
            QDate d = kDay.addDays(int(random.bounded(-1800, 1800)));
            if (d == kDay || d == kDay.addDays(-1))
                d = d.addDays(3);
            allDay = random.bounded(10) == 0;
            // Starts fall between 06:00 and 20:45 on quarter hours; with 45 minutes no timed event
            // crosses midnight.
            start = QDateTime(d, QTime(int(random.bounded(6, 21)), 15 * int(random.bounded(4))));
        }
        const QString title = QString::fromUtf8(kTitles[n % 10]) + QStringLiteral(" %1").arg(n % 97);
        const QByteArray bytes =
            ics(n, start, n == 4 ? 240 : 45, allDay, title, QString::fromUtf8(kNotes[(n / 3) % 5]));
        QFile f(root + QStringLiteral("/cal%1/bench-%2.ics").arg(n % 5).arg(n));
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(bytes);
    }
    return true;
}

void BM_EventsForDay(benchmark::State& state)
{
    // The two benchmark arguments come back as integers and are cast back to the sort options
    // registered below.
    const auto primary = SortOption::Value(state.range(0));
    const auto secondary = SortOption::Value(state.range(1));
    const QDateTime day = kDay.startOfDay();
    qsizetype count = 0;
    for (auto _ : state) {
        const QList<EventPtr> events = g_fixture->store->eventsForDay(day, EventFilter::both, primary, secondary);
        count = events.size();
        benchmark::DoNotOptimize(events.constData());
    }
    // Only the count of the last iteration is checked.
    if (count != kEventsOnDay)
        state.SkipWithError("the day does not hold the expected 30 events");
}
BENCHMARK(BM_EventsForDay)
    ->Args({SortOption::startTime, SortOption::calendar})
    ->Args({SortOption::tasksFirst, SortOption::alphabetical})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

/// The first time a day is asked for: the store builds each event before handing out copies
/// (later fetches copy what it kept). A new list of user addresses before each iteration makes
/// every event be built again.
void BM_EventsForDayFirstTime(benchmark::State& state)
{
    const QDateTime day = kDay.startOfDay();
    EventStore* store = g_fixture->store->eventStore();
    int round = 0;
    qsizetype count = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // `round` grows each iteration, so every list differs from the one before. The change is
        // made with the timer paused, so only the rebuild is timed.
        store->setUserEmailAddresses({QStringLiteral("user%1@example.com").arg(++round)});
        state.ResumeTiming();
        const QList<EventPtr> events =
            g_fixture->store->eventsForDay(day, EventFilter::both, SortOption::startTime, SortOption::calendar);
        count = events.size();
        benchmark::DoNotOptimize(events.constData());
    }
    if (count != kEventsOnDay)
        state.SkipWithError("the day does not hold the expected 30 events");
}
BENCHMARK(BM_EventsForDayFirstTime)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

/// The store's window query alone, for comparison: what the day query adds is the rest.
void BM_StoreWindowQuery(benchmark::State& state)
{
    const QDateTime start = kDay.startOfDay();
    const QDateTime end = kDay.addDays(1).startOfDay();
    // The selection is taken once, outside the loop, so only the store's `events` call is timed.
    const QList<CalendarPtr> calendars = g_fixture->store->selectedCalendars();
    for (auto _ : state) {
        const QList<EventPtr> events = g_fixture->store->eventStore()->events(start, end, calendars);
        benchmark::DoNotOptimize(events.constData());
    }
}
BENCHMARK(BM_StoreWindowQuery)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

/// What the day query adds to the store's answer: the calendar selection, the filter and the sort.
void BM_FilterAndSortOnly(benchmark::State& state)
{
    const QDateTime day = kDay.startOfDay();
    // Fetched once. Each iteration copies the list so that `removeIf` always starts from the full
    // answer.
    const QList<EventPtr> fetched = g_fixture->store->eventStore()->events(
        day, kDay.addDays(1).startOfDay(), g_fixture->store->selectedCalendars());
    for (auto _ : state) {
        QList<EventPtr> events = fetched;
        // Asks for the selection without using it, to include the cost of that call.
        benchmark::DoNotOptimize(g_fixture->store->selectedCalendars().size());
        // Drops events whose title tests false.
        events.removeIf([](const EventPtr& e) { return !e->title; });
        EventOrder::sortEvents(events, day, SortOption::startTime, SortOption::calendar);
        benchmark::DoNotOptimize(events.constData());
    }
}
BENCHMARK(BM_FilterAndSortOnly)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

// The local-day window alone (midnight and the next midnight in the user's calendar).
void BM_DayWindowOnly(benchmark::State& state)
{
    // 09:00 on the day, so `startOfDay` has to move back to midnight before adding one day.
    const QDateTime day = kDay.startOfDay().addSecs(9 * 3600);
    for (auto _ : state) {
        const QDateTime start = DateUtils::startOfDay(day);
        benchmark::DoNotOptimize(DateUtils::plusDays(start, 1));
    }
}
BENCHMARK(BM_DayWindowOnly)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    // Set before the application starts, so local time is Berlin, the zone the generated files
    // name.
    qputenv("TZ", "Europe/Berlin");
    QCoreApplication app(argc, argv);
    Fixture fixture;
    if (!fixture.dir.isValid()) {
        std::fprintf(stderr, "bench_dayquery: no temporary folder\n");
        return 1;
    }
    const QString home = fixture.dir.path();
    // Both folders are redirected before the settings and the store are created, so neither
    // touches the user's folders.
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/data")).toUtf8());
    const QString root = home + QStringLiteral("/vdir");
    if (!generate(root)) {
        std::fprintf(stderr, "bench_dayquery: could not write the calendars\n");
        return 1;
    }
    fixture.suite = std::make_unique<SettingsSuite>(home + QStringLiteral("/config/settings.json"));
    fixture.settings = std::make_unique<Settings>(fixture.suite.get());
    EventStore::Options options;
    options.localRoot = home + QStringLiteral("/data/quillora/calendars");
    options.extraVdirRoots = {root};
    fixture.store = std::make_unique<EventStoreSingleton>(options, fixture.settings.get());
    bool answered = false;
    // The callback may arrive later through the event loop, so the events are processed, waiting
    // up to 50 ms at a time, until it has run.
    fixture.store->requestFullAccess([&](bool) { answered = true; });
    while (!answered)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    g_fixture = &fixture;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Cleared before `fixture` is destroyed at the end of `main`.
    g_fixture = nullptr;
    return 0;
}
