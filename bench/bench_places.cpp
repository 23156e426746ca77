// The place-name completer against a local Photon-style server: the time from a new search
// text to the completions the list shows (request, answer, parsing), for an answer of one
// place and of ten. Every iteration asks for a text not asked before, so no cache answers;
// the search goes out at once (no keystroke coalescing). A second figure answers from the
// disk cache: the same texts asked again.
#include "LocalHttpServer.h"
#include "places/online/LocationSearchService.h"
#include "places/online/PlaceNetwork.h"
#include "settings/PlaceSettings.h"
#include "settings/Settings.h"
#include "settings/SettingsSuite.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>
#include <benchmark/benchmark.h>

namespace {

/// An answer of `count` places named after the query.
QByteArray answer(const QString& query, int count)
{
    QList<std::tuple<QString, QString, QString, double, double>> places;
    for (int i = 0; i < count; ++i)
        places.append({QStringLiteral("%1 %2").arg(query).arg(i), QStringLiteral("Berlin"), QStringLiteral("Deutschland"),
                       52.5 + i * 0.01, 13.4});
    return LocalHttpServer::photonBody(places);
}

struct Services {
    QTemporaryDir dir;
    SettingsSuite suite{dir.path() + QStringLiteral("/settings.json")};
    Settings settings{&suite};
    int count = 10;
    LocalHttpServer server{[this](const LocalHttpServer::Request& r) {
        return LocalHttpServer::Response{
            .body = answer(QUrlQuery(r.url).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded), count)};
    }};
    PlaceNetwork network{&settings, dir.path() + QStringLiteral("/cache")};
    Services()
    {
        network.placeSettings()->setPlaceSearchEndpoint(server.baseUrl());
        network.setOnline(true);
    }
};

/// Sets `text` and waits for the completions it brings.
bool complete(LocationSearchService& search, const QString& text)
{
    QEventLoop loop;
    const auto connection = QObject::connect(&search, &LocationSearchService::completionsChanged, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    search.setSearchQuery(text);
    loop.exec();
    QObject::disconnect(connection);
    return !search.completions().isEmpty();
}

void BM_RequestToCompletions(benchmark::State& state)
{
    Services s;
    s.count = int(state.range(0));
    const bool cached = state.range(1) != 0;
    LocationSearchService search;
    search.setCoalesceMs(0);
    search.setNetwork(&s.network);
    int n = 0;
    if (cached) {
        for (; n < 200; ++n)
            complete(search, QStringLiteral("Platz %1").arg(n));
    }
    int i = 0;
    for (auto _ : state) {
        const QString text = QStringLiteral("Platz %1").arg(cached ? i++ % n : i++);
        if (!complete(search, text)) {
            state.SkipWithError("no completions");
            break;
        }
        benchmark::DoNotOptimize(search.completions().size());
    }
}
BENCHMARK(BM_RequestToCompletions)
    ->ArgNames({"places", "cached"})
    ->Args({1, 0})
    ->Args({10, 0})
    ->Args({10, 1})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
