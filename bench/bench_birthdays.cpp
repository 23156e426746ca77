// What the birthday calendar adds to opening the store: the store over the generated
// calendars (`GeneratedCalendars`, 10,000 events) opened with a valid cache from an earlier
// run, once without contacts and once with a folder of 2,000 vCard files, one per contact,
// each with a birthday (a third without a year). Side by side: opening alone, and opening
// plus the first day query (which expands the 2,000 yearly series around that day). Also the
// first run with contacts, when no cache knows the birthdays yet and every card is read.
// "contacts:2" reads the contacts in the background, as the app does: the open does not wait,
// and the scan starts once the event loop runs; `BM_OpenStoreUntilBirthdaysArrive` measures
// the whole way to the notification that brings them. "contacts:3" is the store of
// `quillora agenda` for one day: it makes events only of that day's birthdays.
#include "calendar/EventStore.h"
#include "support/GeneratedCalendars.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kContacts = 2000;
const QDate kQueryDay(2026, 3, 15);

QByteArray card(int i)
{
    const QByteArray n = QByteArray::number(i);
    const QByteArray day = QByteArray::number(100 + i % 28 + 1).sliced(1);
    const QByteArray month = QByteArray::number(100 + i % 12 + 1).sliced(1);
    switch (i % 3) {
    case 0:
        return "BEGIN:VCARD\r\nVERSION:3.0\r\nPRODID:-//Apple Inc.//macOS 14.5//EN\r\nN:Lindqvist" + n + ";Maja;Elin;;\r\n"
               "FN:Maja Elin Lindqvist" + n + "\r\nORG:Nordlicht Design AB;\r\n"
               "item1.EMAIL;type=INTERNET;type=pref:maja" + n + "@nordlicht.se\r\n"
               "item2.ADR;type=HOME:;;Storgatan " + n + "\\nLägenhet 4;Stockholm;;114 55;Sweden\r\n"
               "BDAY;X-APPLE-OMIT-YEAR=1604:1604-" + month + "-" + day + "\r\n"
               "PHOTO;ENCODING=b;TYPE=JPEG:" + QByteArray(74, 'Q') + "\r\n " + QByteArray(74, 'Q') + "\r\n"
               "UID:apple-" + n + "\r\nEND:VCARD\r\n";
    case 1:
        return "BEGIN:VCARD\nVERSION:4.0\nUID:urn:uuid:tb-" + n + "\nFN:Sofía Martínez " + n + "\nN:Martínez " + n + ";Sofía;;;\n"
               "EMAIL;PREF=1:sofia" + n + "@martinez-ruiz.es\nBDAY:19" + QByteArray::number(50 + i % 50) + month + day + "\nEND:VCARD\n";
    default:
        return "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=Windows-1252:M\xfcller" + n + ";J\xfcrgen\r\n"
               "EMAIL;PREF;INTERNET:juergen" + n + "@grosshandel-example.de\r\nBDAY:1965-" + month + "-" + day + "\r\nEND:VCARD\r\n";
    }
}

struct Data {
    QTemporaryDir dir;
    QString root;
    QString localRoot;
    QString contacts;
    QString cacheWithout; ///< caches of earlier runs, one per configuration
    QString cacheWith;
};
Data* g_data = nullptr;

std::unique_ptr<EventStore> openStore(int contacts, const QString& cacheFolder)
{
    EventStore::Options o;
    o.localRoot = g_data->localRoot;
    o.extraVdirRoots = {g_data->root};
    o.refreshIntervalMs = 0;
    o.cacheFolder = cacheFolder;
    if (contacts != 0)
        o.contactFolders = {g_data->contacts};
    o.contactsInBackground = contacts == 2;
    if (contacts == 3) // the text tools: only the birthdays of the day asked about
        o.birthdayScope = BirthdayScope{kQueryDay, kQueryDay, nullptr};
    auto store = std::make_unique<EventStore>(o);
    store->requestFullAccess(nullptr);
    return store;
}

void generate()
{
    g_data = new Data;
    const QString base = g_data->dir.path();
    g_data->root = base + QStringLiteral("/vdir");
    g_data->localRoot = base + QStringLiteral("/local");
    g_data->contacts = base + QStringLiteral("/contacts");
    g_data->cacheWithout = base + QStringLiteral("/cache-without");
    g_data->cacheWith = base + QStringLiteral("/cache-with");
    GeneratedCalendars::write(g_data->root);
    QDir().mkpath(g_data->contacts);
    for (int i = 0; i < kContacts; ++i) {
        QFile f(g_data->contacts + QStringLiteral("/contact-%1.vcf").arg(i));
        if (f.open(QIODevice::WriteOnly))
            f.write(card(i));
    }
    // As an earlier run would leave them: folders older than the item cache's two-second
    // window, and both caches written.
    QThread::msleep(2100);
    openStore(0, g_data->cacheWithout).reset();
    openStore(1, g_data->cacheWith).reset();
}

/// Opening (and with `query`, the first day's events) with the caches of an earlier run.
void BM_OpenStore(benchmark::State& state)
{
    const int contacts = int(state.range(0));
    const bool query = state.range(1) != 0;
    size_t calendars = 0;
    size_t found = 0;
    for (auto _ : state) {
        auto store = openStore(contacts, contacts != 0 ? g_data->cacheWith : g_data->cacheWithout);
        calendars = size_t(store->calendars().size());
        if (query) {
            const QDateTime start(kQueryDay, QTime(0, 0));
            found = size_t(store->events(start, start.addDays(1), store->calendars()).size());
        }
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    state.counters["calendars"] = double(calendars);
    state.counters["events_on_day"] = double(found);
}
BENCHMARK(BM_OpenStore)
    ->ArgNames({"contacts", "query"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({3, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({3, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

/// Background mode: from the open to the change notification that brings the birthdays.
void BM_OpenStoreUntilBirthdaysArrive(benchmark::State& state)
{
    for (auto _ : state) {
        auto store = openStore(2, g_data->cacheWith);
        QEventLoop loop;
        QObject::connect(store.get(), &EventStore::storeChanged, &loop, &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, [&] { state.SkipWithError("no birthdays arrived"); loop.quit(); });
        loop.exec();
        benchmark::DoNotOptimize(store->calendars().size());
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenStoreUntilBirthdaysArrive)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(7)->ReportAggregatesOnly(true);

/// The first run with the contacts: no cache knows the birthdays, every card is read.
void BM_OpenStoreFirstRunWithContacts(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QDir(g_data->cacheWith).remove(QStringLiteral("birthdays"));
        state.ResumeTiming();
        auto store = openStore(1, g_data->cacheWith);
        benchmark::DoNotOptimize(store->calendars().size());
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenStoreFirstRunWithContacts)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    generate();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_data;
    return 0;
}
