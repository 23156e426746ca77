// The search engine over the generated calendars (10,000 events in 5 calendars) with the
// default period, a year back and half a year ahead of 15 June 2026 (79 windows). Measures,
// each from the call of `search` on the main thread:
//   - the first window's results on the main thread, and the whole walk, with the events
//     already decoded;
//   - the whole walk of the first search after opening the store: when the files were just
//     parsed, the quick reader left each event's fields as text that libical decodes when a
//     query first builds the event (a title and a tag search); when the store was opened from
//     an earlier run's cache, the fields come from the cache's own format;
//   - typing ten letters one every 30 ms: how many searches still query the store after the
//     last letter, and whether the list then holds the last text's results only.
#include "calendar/EventStore.h"
#include "search/SearchMatching.h"
#include "search/SearchViewModel.h"
#include "search/SearchWindows.h"
#include "support/GeneratedCalendars.h"
#include "util/Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>
#include <mutex>
#include <sys/resource.h>

namespace {

const QDateTime kNow(QDate(2026, 6, 15), QTime(10, 0));
const SearchConfiguration kPeriod{ 12, 6, false, QString() };

QTemporaryDir* g_home = nullptr;
QString g_root;
QString g_cache;
std::unique_ptr<EventStore> g_store;

std::unique_ptr<EventStore> openStore(const QString& cacheFolder)
{
    EventStore::Options o;
    o.localRoot = g_home->path() + QStringLiteral("/local");
    o.extraVdirRoots = { g_root };
    o.refreshIntervalMs = 0;
    o.cacheFolder = cacheFolder;
    auto store = std::make_unique<EventStore>(o);
    store->requestFullAccess(nullptr);
    return store;
}

/// Processes events until `done`, for at most ten seconds.
void spinUntil(const std::function<bool()>& done)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

/// CPU milliseconds of the whole process, all threads: on a busy machine the wall-clock
/// figures include the time the threads waited for a processor.
double processCpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

/// Milliseconds from `search(text)` until the first window is shown and until the walk ends.
struct Timing {
    double firstWindow = 0;
    double wholeWalk = 0;
    double cpu = 0; ///< all threads, for the whole walk
    qsizetype results = 0;
};
Timing timeSearch(SearchViewModel& model, const QString& text)
{
    Timing out;
    QElapsedTimer t;
    bool shown = false;
    auto c = QObject::connect(&model, &SearchViewModel::searchResultsReset, [&] {
        if (!shown)
            out.firstWindow = double(t.nsecsElapsed()) / 1e6;
        shown = true;
    });
    // The main thread waits in its event loop, as the app's does, for the windows to arrive.
    QEventLoop loop;
    auto d = QObject::connect(&model, &SearchViewModel::searchingChanged, &loop, [&] {
        if (!model.isSearching())
            loop.quit();
    });
    const double cpuBefore = processCpuMs();
    t.start();
    model.search(text);
    if (model.isSearching())
        loop.exec();
    out.wholeWalk = double(t.nsecsElapsed()) / 1e6;
    out.cpu = processCpuMs() - cpuBefore;
    out.results = model.searchResultArray().size();
    QObject::disconnect(c);
    QObject::disconnect(d);
    return out;
}

void BM_FirstWindowShown(benchmark::State& state)
{
    SearchViewModel model;
    model.setStore(g_store.get());
    model.setSearchConfiguration(kPeriod);
    timeSearch(model, QStringLiteral("event 1")); // decodes what the period holds
    for (auto _ : state) {
        const Timing t = timeSearch(model, QStringLiteral("event 1"));
        state.SetIterationTime(t.firstWindow / 1000.0);
    }
}
BENCHMARK(BM_FirstWindowShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_WholeWalk(benchmark::State& state)
{
    SearchViewModel model;
    model.setStore(g_store.get());
    model.setSearchConfiguration(kPeriod);
    timeSearch(model, QStringLiteral("event 1"));
    qsizetype results = 0;
    double cpu = 0;
    for (auto _ : state) {
        const Timing t = timeSearch(model, QStringLiteral("event 1"));
        results = t.results;
        cpu += t.cpu;
        state.SetIterationTime(t.wholeWalk / 1000.0);
    }
    state.counters["results"] = double(results);
    state.counters["all_threads_cpu_ms"] = cpu / double(state.iterations());
}
BENCHMARK(BM_WholeWalk)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(5)
    ->ReportAggregatesOnly(true);

/// The first search after opening the store (from the files, or from `cacheFolder`): every
/// event's fields are decoded as the walk reaches it. Opening the store is not timed.
void coldWalk(benchmark::State& state, const SearchConfiguration& configuration, const QString& text,
    const QString& cacheFolder)
{
    qsizetype results = 0;
    double first = 0;
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto store = openStore(cacheFolder);
        SearchViewModel model;
        model.setStore(store.get());
        model.setSearchConfiguration(configuration);
        state.ResumeTiming();
        const Timing t = timeSearch(model, text);
        state.SetIterationTime(t.wholeWalk / 1000.0);
        results = t.results;
        first += t.firstWindow;
        cpu += t.cpu;
    }
    state.counters["results"] = double(results);
    state.counters["all_threads_cpu_ms"] = cpu / double(state.iterations());
    state.counters["first_window_ms"] = first / double(state.iterations());
}
/// The same walk with every event of the period built, as a query without a field test
/// builds them: what the first title search would cost if the store decoded each event whole.
void BM_ColdWalkDecodingEveryEvent(benchmark::State& state)
{
    const QList<SearchWindows::Window> windows =
        SearchWindows::windows(SearchWindows::period(kNow, kPeriod.numberOfMonthsBack, kPeriod.numberOfMonthsAhead));
    qsizetype built = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto store = openStore(QString());
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        built = 0;
        for (const SearchWindows::Window& w : windows)
            built += store->events(w.start, w.end, store->calendars()).size();
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    }
    state.counters["events_built"] = double(built);
}
BENCHMARK(BM_ColdWalkDecodingEveryEvent)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)
    ->Repetitions(5)->ReportAggregatesOnly(true);

const SearchConfiguration kTagSearch{ 12, 6, true, QStringLiteral("@task:unfinished") };

void BM_ColdTitleSearchAfterParsing(benchmark::State& state)
{
    coldWalk(state, kPeriod, QStringLiteral("event 1"), QString());
}
BENCHMARK(BM_ColdTitleSearchAfterParsing)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)
    ->Repetitions(5)->ReportAggregatesOnly(true);
void BM_ColdTagSearchAfterParsing(benchmark::State& state)
{
    coldWalk(state, kTagSearch, QStringLiteral("none"), QString());
}
BENCHMARK(BM_ColdTagSearchAfterParsing)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)
    ->Repetitions(5)->ReportAggregatesOnly(true);
void BM_ColdTitleSearchFromCache(benchmark::State& state)
{
    coldWalk(state, kPeriod, QStringLiteral("event 1"), g_cache);
}
BENCHMARK(BM_ColdTitleSearchFromCache)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)
    ->Repetitions(5)->ReportAggregatesOnly(true);

/// Ten letters typed one every 30 ms, each starting a search as the field does.
void BM_TypingTenLetters(benchmark::State& state)
{
    const QString typed = QStringLiteral("Generated ");
    SearchViewModel model;
    model.setStore(g_store.get());
    model.setSearchConfiguration(kPeriod);
    std::mutex mutex;
    QSet<qint64> queriedAfterLast;
    qint64 lastToken = -1;
    QObject::connect(&model, &SearchViewModel::storeQueried, &model, [&](qint64 token) {
        std::lock_guard lock(mutex);
        if (lastToken >= 0)
            queriedAfterLast.insert(token);
    }, Qt::DirectConnection);

    double searchesAfterLast = 0;
    bool listRight = true;
    for (auto _ : state) {
        {
            std::lock_guard lock(mutex);
            lastToken = -1;
            queriedAfterLast.clear();
        }
        for (int i = 1; i <= typed.size(); ++i) {
            model.search(typed.left(i));
            if (i == typed.size()) {
                std::lock_guard lock(mutex);
                lastToken = model.searchCount();
            } else {
                QElapsedTimer t;
                t.start();
                spinUntil([&] { return t.elapsed() >= 30; });
            }
        }
        spinUntil([&] { return !model.isSearching(); });
        // Let stale workers reach their checkpoints before counting.
        QThread::msleep(20);
        std::lock_guard lock(mutex);
        searchesAfterLast += double(queriedAfterLast.size());
        for (const EventPtr& e : model.searchResultArray())
            listRight = listRight && SearchMatching::matches(*e, kPeriod, typed);
    }
    state.counters["searches_querying_after_last_letter"] = searchesAfterLast / double(state.iterations());
    state.counters["final_list_is_last_text_only"] = listRight ? 1 : 0;
}
BENCHMARK(BM_TypingTenLetters)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    qputenv("TZ", "Europe/Berlin");
    QCoreApplication app(argc, argv);
    Clock::setFixedNow(kNow);
    QTemporaryDir home;
    g_home = &home;
    g_root = home.path() + QStringLiteral("/vdir");
    g_cache = home.path() + QStringLiteral("/cache");
    GeneratedCalendars::write(g_root);
    // An earlier run's cache: written when the first store closes. The folders must have
    // changed more than the cache's two-second window ago for it to keep their file lists.
    QThread::msleep(2100);
    openStore(g_cache).reset();
    g_store = openStore(QString());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_store.reset();
    return 0;
}
