// The month and year pages on the offscreen software renderer, as the screenshots draw them.
// First frames: a month page built from nothing up to its first rendered frame, with 300
// events over the 42 days it shows (lists on a tablet, dots on a phone), and a year page.
// Turns: 200 turns of the real month and year pagers back and forth, and how much resident
// memory the process gains. The calendars are written to a temporary folder at start.
#include "app/CommandLine.h"
#include "app/ui/AppContext.h"
#include "calendar/EventStoreSingleton.h"
#include "pages/ui/PagerController.h"
#include "settings/GlobalProperties.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace {

// March 2026 starts on a Sunday: with Monday weeks the page shows 23 February … 5 April.
const QDate kFirstShown(2026, 2, 23);
constexpr int kShownDays = 42;
constexpr int kEvents = 300;

struct Fixture {
    std::unique_ptr<AppContext> context;
    std::unique_ptr<QQmlApplicationEngine> engine;
    std::unique_ptr<QQuickWindow> window;
};
Fixture* g_fixture = nullptr;

double residentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

QByteArray ics(int n, const QDate& day)
{
    static const char* const titles[] = {"Stand-up", "Client call", "Gym", "Groceries", "Dinner at Oma's",
        "Budget meeting with the finance team", "Piano lesson 🎹", "Code review"};
    static const char* const notes[] = {"", "", "@task:unfinished\\n", "", "@color:yellow\\n", "@task:completed\\n"};
    const int hour = 7 + n % 13;
    const QByteArray date = day.toString(QStringLiteral("yyyyMMdd")).toLatin1();
    const QByteArray h = QByteArray::number(hour).rightJustified(2, '0');
    QByteArray out = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Quillora bench//EN\r\nBEGIN:VEVENT\r\n";
    out += "UID:month-" + QByteArray::number(n) + "\r\nDTSTAMP:20260101T000000Z\r\n";
    out += "DTSTART;TZID=Europe/Berlin:" + date + "T" + h + "0000\r\n";
    out += "DTEND;TZID=Europe/Berlin:" + date + "T" + h + "4500\r\n";
    out += QByteArray("SUMMARY:") + titles[n % 8] + "\r\n";
    if (*notes[n % 6])
        out += QByteArray("DESCRIPTION:") + notes[n % 6] + "\r\n";
    out += "END:VEVENT\r\nEND:VCALENDAR\r\n";
    return out;
}

bool writeCalendars(const QString& root)
{
    const char* const colors[] = {"#1565C0", "#2E7D32", "#C62828"};
    for (int c = 0; c < 3; ++c) {
        const QString folder = root + QStringLiteral("/cal%1").arg(c);
        QDir().mkpath(folder);
        QFile color(folder + QStringLiteral("/color"));
        if (!color.open(QIODevice::WriteOnly))
            return false;
        color.write(colors[c]);
    }
    for (int n = 0; n < kEvents; ++n) {
        QFile f(root + QStringLiteral("/cal%1/month-%2.ics").arg(n % 3).arg(n));
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(ics(n, kFirstShown.addDays(n % kShownDays)));
    }
    return true;
}

QByteArray pageQml(const char* type)
{
    return QByteArray("import QtQuick\nimport Quillora\n") + type + " { pageDate: new Date(2026, 2, 1) }\n";
}

/// Builds the page at the window's size, renders its first frame, and (untimed) throws it away.
void buildAndRender(benchmark::State& state, const QByteArray& qml, QSize size)
{
    QQuickWindow* window = g_fixture->window.get();
    window->resize(size);
    QCoreApplication::processEvents();
    QQmlComponent component(g_fixture->engine.get());
    component.setData(qml, QUrl(QStringLiteral("qrc:/bench/Page.qml")));
    if (!component.isReady()) {
        state.SkipWithError(component.errorString().toUtf8().constData());
        return;
    }
    for (auto _ : state) {
        QObject* object = component.createWithInitialProperties(
            {{QStringLiteral("width"), size.width()}, {QStringLiteral("height"), size.height()}});
        auto* item = qobject_cast<QQuickItem*>(object);
        item->setParentItem(window->contentItem());
        const QImage frame = window->grabWindow();
        benchmark::DoNotOptimize(frame.constBits());
        state.PauseTiming();
        delete object;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

void BM_MonthPageListsFirstFrame(benchmark::State& state)
{
    buildAndRender(state, pageQml("MonthPage"), QSize(1366, 1024));
}
BENCHMARK(BM_MonthPageListsFirstFrame)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_MonthPageDotsFirstFrame(benchmark::State& state)
{
    buildAndRender(state, pageQml("MonthPage"), QSize(390, 844));
}
BENCHMARK(BM_MonthPageDotsFirstFrame)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_YearPageFirstFrame(benchmark::State& state)
{
    buildAndRender(state, pageQml("YearPage"), QSize(1366, 1024));
}
BENCHMARK(BM_YearPageFirstFrame)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

/// 200 turns of a real pager, back and forth, each held mid-way for one frame and settled.
void turnRepeatedly(benchmark::State& state, const char* view, QSize size)
{
    QQuickWindow* window = g_fixture->window.get();
    window->resize(size);
    g_fixture->context->globalProperties()->setSelectedDate(QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
    QQmlComponent component(g_fixture->engine.get());
    component.setData(QByteArray("import QtQuick\nimport Quillora\n") + view + " {}\n",
        QUrl(QStringLiteral("qrc:/bench/Pages.qml")));
    std::unique_ptr<QObject> root(component.createWithInitialProperties(
        {{QStringLiteral("width"), size.width()}, {QStringLiteral("height"), size.height()}}));
    auto* item = qobject_cast<QQuickItem*>(root.get());
    if (!item) {
        state.SkipWithError(component.errorString().toUtf8().constData());
        return;
    }
    item->setParentItem(window->contentItem());
    auto* pager = item->property("turner").value<QQuickItem*>()->property("controller").value<PagerController*>();
    const auto turn = [&](PagerController::Motion motion) {
        if (!pager->beginDrag(motion, 1))
            qFatal("the turn did not start");
        pager->dragTo(0.6 * pager->pageExtent());
        window->grabWindow();
        pager->dragTo(1.6 * pager->pageExtent());
        pager->release();
        pager->settled();
        window->grabWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    };
    for (int i = 0; i < 20; ++i)
        turn(i % 2 ? PagerController::Backward : PagerController::Forward);
    g_fixture->engine->collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const double before = residentMegabytes();
    constexpr int turns = 200;
    for (auto _ : state) {
        for (int i = 0; i < turns; ++i)
            turn(i % 2 ? PagerController::Backward : PagerController::Forward);
    }
    g_fixture->engine->collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.counters["turns"] = double(turns) * double(state.iterations());
    state.counters["rss_before_MB"] = before;
    state.counters["rss_growth_MB"] = residentMegabytes() - before;
}

void BM_MonthTurns(benchmark::State& state)
{
    turnRepeatedly(state, "MonthPagesView", QSize(1366, 1024));
}
BENCHMARK(BM_MonthTurns)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_YearTurns(benchmark::State& state)
{
    turnRepeatedly(state, "YearPagesView", QSize(1366, 1024));
}
BENCHMARK(BM_YearTurns)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("TZ", "Europe/Berlin");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "bench_ui_monthyear: no temporary folder\n");
        return 1;
    }
    const QString home = dir.path();
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CACHE_HOME", (home + QStringLiteral("/cache")).toUtf8());
    QDir().mkpath(home + QStringLiteral("/config/group.marblefox.quillora"));
    QFile settings(home + QStringLiteral("/config/group.marblefox.quillora/settings.json"));
    if (!settings.open(QIODevice::WriteOnly) || settings.write(R"({"firstWeekday": 2})") < 0
        || !writeCalendars(home + QStringLiteral("/data/quillora/calendars"))) {
        std::fprintf(stderr, "bench_ui_monthyear: could not write the settings and calendars\n");
        return 1;
    }
    settings.close();
    QGuiApplication app(argc, argv);
    AppContext::installTranslations(QStringLiteral("en_US"));

    Fixture fixture;
    fixture.context = std::make_unique<AppContext>(CommandLine{});
    bool answered = false;
    fixture.context->eventStore()->requestFullAccess([&](bool) { answered = true; });
    for (int i = 0; i < 500 && !answered; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    fixture.engine = std::make_unique<QQmlApplicationEngine>();
    fixture.context->prepareEngine(*fixture.engine);
    fixture.window = std::make_unique<QQuickWindow>();
    fixture.window->show();
    g_fixture = &fixture;

    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    g_fixture = nullptr;
    fixture.window.reset();
    fixture.engine.reset();
    return 0;
}
