// The calendar store over generated vdir data shaped like real files (`GeneratedCalendars`):
// 10,000 events in 5 calendars. The data is generated into a temporary folder at start and
// removed at the end. Measures: opening the store plus the first day query (cold: nothing in
// memory and no cache; and again with a valid cache from an earlier run), one day query, one
// week query, parsing one file, and the resident memory after opening.
#include "calendar/EventStore.h"
#include "calendar/IcalItem.h"
#include "calendar/vdir/ItemCache.h"
#include "support/GeneratedCalendars.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>
#include <memory>
#include <sys/resource.h>

namespace {

using GeneratedCalendars::kCalendars;
using GeneratedCalendars::kEvents;
const QDate kQueryDay(2026, 3, 18);

struct Data {
    QTemporaryDir dir;
    QString root;
    QString localRoot;
    QElapsedTimer sinceWritten; ///< the folders' own change time cannot be set back
};
Data* g_data = nullptr;

void generate()
{
    g_data = new Data;
    // QUILLORA_BENCH_DATA=DIR keeps the generated calendars in DIR (to compare other programs
    // on the same files); otherwise they live in a temporary folder removed at the end.
    // QUILLORA_BENCH_YEARS=N spreads them over N years instead of two.
    const QString keep = qEnvironmentVariable("QUILLORA_BENCH_DATA");
    GeneratedCalendars::Span span;
    if (qEnvironmentVariableIsSet("QUILLORA_BENCH_YEARS"))
        span.years = std::max(1, qEnvironmentVariableIntValue("QUILLORA_BENCH_YEARS"));
    const QString base = keep.isEmpty() ? g_data->dir.path() : keep;
    g_data->root = base + QStringLiteral("/vdir");
    g_data->localRoot = base + QStringLiteral("/local");
    GeneratedCalendars::write(g_data->root, span);
    g_data->sinceWritten.start();
}

std::unique_ptr<EventStore> openStore(const QString& cacheFolder = QString())
{
    EventStore::Options o;
    o.localRoot = g_data->localRoot;
    o.extraVdirRoots = {g_data->root};
    o.refreshIntervalMs = 0;
    o.cacheFolder = cacheFolder;
    auto store = std::make_unique<EventStore>(o);
    store->requestFullAccess(nullptr);
    return store;
}

QList<EventPtr> day(const EventStore& s, const QDate& d, int days = 1)
{
    return s.events(QDateTime(d, QTime(0, 0)), QDateTime(d.addDays(days), QTime(0, 0)), s.calendars());
}

double rssMegabytes()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

/// CPU seconds of the whole process, all threads (the store reads files on a thread pool).
double processCpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

/// Opens the store and asks for the first day, as often as the state says. Closing the
/// store is not part of opening it and is not timed.
void openAndAskFirstDay(benchmark::State& state, const QString& cacheFolder)
{
    size_t found = 0;
    double cpu = 0;
    for (auto _ : state) {
        const double cpuBefore = processCpuSeconds();
        auto store = openStore(cacheFolder);
        found = day(*store, kQueryDay).size();
        benchmark::DoNotOptimize(found);
        cpu += processCpuSeconds() - cpuBefore;
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    state.counters["events_on_day"] = double(found);
    state.counters["all_threads_cpu_ms"] = cpu * 1000.0 / double(state.iterations());
}

/// Cold: nothing in memory and no cache from an earlier run; every file is parsed.
void BM_OpenAndFirstDayQuery(benchmark::State& state)
{
    openAndAskFirstDay(state, QString());
}
BENCHMARK(BM_OpenAndFirstDayQuery)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);

/// Opening again when an earlier run left a valid cache of the decoded items (every file is
/// still checked against its stamp, none is parsed).
void BM_OpenWithValidCacheAndFirstDayQuery(benchmark::State& state)
{
    // As an earlier run would find the folders: changed more than the cache's two-second
    // window ago, so the cache also keeps their lists of files.
    if (const qint64 left = 2100 - g_data->sinceWritten.elapsed(); left > 0)
        QThread::msleep(ulong(left));
    QTemporaryDir cache;
    openStore(cache.path()).reset(); // writes the cache (closing waits for the write)
    openAndAskFirstDay(state, cache.path());
}
BENCHMARK(BM_OpenWithValidCacheAndFirstDayQuery)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);

/// Reading one calendar folder's cache (2,000 items) on one thread.
void BM_ReadFolderCache(benchmark::State& state)
{
    QTemporaryDir cache;
    openStore(cache.path()).reset();
    const QString folder = g_data->root + QStringLiteral("/calendar-0");
    size_t items = 0;
    for (auto _ : state) {
        items = size_t(ItemCache::read(cache.path(), folder).size());
        benchmark::DoNotOptimize(items);
    }
    state.counters["items"] = double(items);
}
BENCHMARK(BM_ReadFolderCache)->Unit(benchmark::kMillisecond)->Repetitions(5);

std::unique_ptr<EventStore> g_store;

/// Reading one item file (parse and decode, no file access), on one thread.
void BM_ParseOneFile(benchmark::State& state)
{
    QRandomGenerator rng(7);
    std::vector<QByteArray> files;
    for (int n = 0; n < 200; ++n)
        files.push_back(GeneratedCalendars::eventFile(n, rng));
    size_t i = 0;
    for (auto _ : state) {
        IcalReader::Result r = IcalReader::parse(QStringLiteral("/bench/item.ics"), FileStamp{1, 1, 1}, files[i++ % files.size()]);
        benchmark::DoNotOptimize(r.item);
    }
}
BENCHMARK(BM_ParseOneFile)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_DayQuery(benchmark::State& state)
{
    int i = 0;
    size_t found = 0;
    for (auto _ : state) {
        // Walk over a fortnight of days so both cached and per-day work are measured.
        found = day(*g_store, kQueryDay.addDays(i++ % 14)).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["events"] = double(found);
}
BENCHMARK(BM_DayQuery)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_WeekQuery(benchmark::State& state)
{
    size_t found = 0;
    for (auto _ : state) {
        found = day(*g_store, kQueryDay, 7).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["events"] = double(found);
}
BENCHMARK(BM_WeekQuery)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_ResidentMemoryAfterOpen(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(g_store.get());
    state.counters["rss_MB"] = rssMegabytes();
}
BENCHMARK(BM_ResidentMemoryAfterOpen)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    qputenv("TZ", "Europe/Berlin");
    QCoreApplication app(argc, argv);
    generate();
    const double before = rssMegabytes();
    g_store = openStore();
    day(*g_store, kQueryDay);
    std::fprintf(stderr, "store resident memory: %.1f MB (process %.1f MB before opening)\n", rssMegabytes() - before, before);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_store.reset();
    delete g_data;
    return 0;
}
