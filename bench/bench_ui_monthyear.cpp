// The month and year pages on the offscreen software renderer, as the screenshots draw them.
// First frames: a month page built from nothing up to its first rendered frame, with 300
// events over the 42 days it shows (lists on a tablet, dots on a phone), and a year page.
// Turns: 200 turns of the real month and year pagers back and forth, and how much resident
// memory the process gains. The calendars are written to a temporary folder at start.
#include "pages/ui/PagerController.h"
#include "settings/GlobalProperties.h"
#include "support/BenchDiary.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

// March 2026 starts on a Sunday: with Monday weeks the page shows 23 February … 5 April.
const QDate kFirstShown(2026, 2, 23);
constexpr int kShownDays = 42;
constexpr int kEvents = 300;

/// Three calendars; 300 events spread over the days the page shows, some of them tasks and
/// markers.
void writeCalendars(BenchDiary& diary)
{
    static const char* const titles[] = {"Stand-up", "Client call", "Gym", "Groceries", "Dinner at Oma's",
        "Budget meeting with the finance team", "Piano lesson 🎹", "Code review"};
    static const char* const notes[] = {"", "", "@task:unfinished\\n", "", "@color:yellow\\n", "@task:completed\\n"};
    diary.addCalendar(QStringLiteral("cal0"), "#1565C0");
    diary.addCalendar(QStringLiteral("cal1"), "#2E7D32");
    diary.addCalendar(QStringLiteral("cal2"), "#C62828");
    for (int n = 0; n < kEvents; ++n) {
        diary.addEvent(QStringLiteral("cal%1").arg(n % 3), QStringLiteral("month-%1").arg(n),
            kFirstShown.addDays(n % kShownDays), 7 + n % 13, titles[n % 8], notes[n % 6]);
    }
}

QByteArray pageQml(const char* type)
{
    return QByteArray("import QtQuick\nimport Quillora\n") + type + " { pageDate: new Date(2026, 2, 1) }\n";
}

/// Builds the page at the window's size, renders its first frame, and (untimed) throws it away.
void buildAndRender(benchmark::State& state, const QByteArray& qml, QSize size)
{
    QQuickWindow* window = &BenchDiary::current().window();
    window->resize(size);
    QCoreApplication::processEvents();
    QQmlComponent component(&BenchDiary::current().engine());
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
    QQuickWindow* window = &BenchDiary::current().window();
    window->resize(size);
    BenchDiary::current().context().globalProperties()->setSelectedDate(QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
    QQmlComponent component(&BenchDiary::current().engine());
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
    const auto turn = [&](PagerController::Motion motion) { turnByFinger(*window, *pager, motion); };
    for (int i = 0; i < 20; ++i)
        turn(i % 2 ? PagerController::Backward : PagerController::Forward);
    BenchDiary::current().engine().collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const double before = residentMegabytes();
    constexpr int turns = 200;
    for (auto _ : state) {
        for (int i = 0; i < turns; ++i)
            turn(i % 2 ? PagerController::Backward : PagerController::Forward);
    }
    BenchDiary::current().engine().collectGarbage();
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
    BenchDiary diary;
    diary.writeSettings(R"({"firstWeekday": 2})");
    writeCalendars(diary);
    QGuiApplication app(argc, argv);
    return diary.run(argc, argv);
}
