// Turning the week 500 times back and forth on the offscreen software renderer, with the
// real week pages (theme picture, header, seven day lists of ten events): how much resident
// memory the process gains, and what a turn costs to draw (a frame mid-turn and one settled).
#include "pages/ui/PagerController.h"
#include "settings/GlobalProperties.h"
#include "support/BenchDiary.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <benchmark/benchmark.h>

namespace {

const char* const pagesQml = "import QtQuick\nimport Quillora\nWeekPagesView {}\n";

struct Scene {
    explicit Scene(BenchDiary& diary)
    {
        diary.context().globalProperties()->setSelectedDate(QDateTime(QDate(2026, 3, 4), QTime(0, 0)));
        QQmlComponent component(&diary.engine());
        component.setData(pagesQml, QUrl(QStringLiteral("qrc:/bench/Bench.qml")));
        root = qobject_cast<QQuickItem*>(component.create());
        if (!root) {
            qFatal("%s", qPrintable(component.errorString()));
        }
        window.resize(1366, 1024);
        root->setParentItem(window.contentItem());
        root->setSize(QSizeF(1366, 1024));
        window.show();
        turner = root->property("turner").value<QQuickItem*>();
        pager = turner->property("controller").value<PagerController*>();
        QCoreApplication::processEvents();
    }

    ~Scene() { delete root; }

    void turn(PagerController::Motion motion) { turnByFinger(window, *pager, motion); }

    QQuickWindow window;
    QQuickItem* root = nullptr;
    QQuickItem* turner = nullptr;
    PagerController* pager = nullptr;
};

void BM_WeekTurnsBackAndForth(benchmark::State& state)
{
    Scene scene(BenchDiary::current());
    QQmlEngine& engine = BenchDiary::current().engine();
    // Warm up: pictures decoded, caches filled, glyphs rasterised.
    for (int i = 0; i < 20; ++i)
        scene.turn(i % 2 ? PagerController::Backward : PagerController::Forward);
    engine.collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const double before = residentMegabytes();
    constexpr int turns = 500;
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        for (int i = 0; i < turns; ++i)
            scene.turn(i % 2 ? PagerController::Backward : PagerController::Forward);
    }
    const double msPerTurn = double(clock.elapsed()) / (double(turns) * double(state.iterations()));
    const double after = residentMegabytes();
    engine.collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const double afterCollect = residentMegabytes();
    state.counters["turns"] = double(turns) * double(state.iterations());
    state.counters["rss_before_MB"] = before;
    state.counters["rss_growth_MB"] = after - before;
    state.counters["rss_growth_after_gc_MB"] = afterCollect - before;
    state.counters["ms_per_turn"] = msPerTurn;
}
BENCHMARK(BM_WeekTurnsBackAndForth)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // The two weeks the turns go between, ten events on each day.
    QList<QDate> days;
    for (int i = 0; i < 14; ++i)
        days << QDate(2026, 3, 1).addDays(i);
    BenchDiary diary;
    diary.addTenEventDays(days);
    QGuiApplication app(argc, argv);
    return diary.run(argc, argv);
}
