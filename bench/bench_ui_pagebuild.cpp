// A page built from nothing up to its first rendered frame, offscreen with the software
// renderer: what a turn costs when the next page is not yet made. The week spread is its two
// pages side by side (header, seven title bars, seven lists of ten events); the day page is
// one page with the day's ten events. Both at tablet and phone sizes.
#include "support/BenchDiary.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// A Sunday-first week, as the C locale's settings give it.
const QDate kWeekStart(2026, 3, 1);

struct PageSpec {
    const char* file;
    QDate date;
    bool first;
    bool left;
    double x;
};

/// Builds `pages` side by side in a window of `size`, renders the first frame, and (untimed)
/// throws them away. As in a turn, the pages already on screen stay while the next are built
/// (here hidden, so the frame only draws the new ones); they keep the theme's pictures
/// decoded, as the shown spread does for the one that comes next.
void buildAndRender(benchmark::State& state, const QList<PageSpec>& pages, QSize size)
{
    QQuickWindow* window = &BenchDiary::current().window();
    window->resize(size);
    const double pageWidth = double(size.width()) / double(pages.size());
    std::vector<std::unique_ptr<QQmlComponent>> components;
    for (const PageSpec& page : pages) {
        auto component = std::make_unique<QQmlComponent>(&BenchDiary::current().engine(),
                                                          QUrl(QStringLiteral("qrc:/Quillora/") + QLatin1String(page.file)));
        if (!component->isReady()) {
            state.SkipWithError(component->errorString().toUtf8().constData());
            return;
        }
        components.push_back(std::move(component));
    }
    auto build = [&](bool visible) {
        QList<QObject*> made;
        for (int i = 0; i < pages.size(); ++i) {
            const PageSpec& page = pages[i];
            QObject* object = components[size_t(i)]->createWithInitialProperties(
                {{QStringLiteral("pageDate"), QDateTime(page.date, QTime(0, 0))},
                 {QStringLiteral("pageFirst"), page.first},
                 {QStringLiteral("pageLeft"), page.left},
                 {QStringLiteral("x"), page.x * pageWidth},
                 {QStringLiteral("width"), pageWidth},
                 {QStringLiteral("height"), size.height()},
                 {QStringLiteral("visible"), visible}});
            qobject_cast<QQuickItem*>(object)->setParentItem(window->contentItem());
            made << object;
        }
        return made;
    };
    const QList<QObject*> shown = build(false);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    for (auto _ : state) {
        const QList<QObject*> made = build(true);
        const QImage frame = window->grabWindow();
        benchmark::DoNotOptimize(frame.constBits());
        state.PauseTiming();
        qDeleteAll(made);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    qDeleteAll(shown);
}

const QList<PageSpec> kSpread = {{"WeekPage.qml", kWeekStart, true, true, 0},
                                 {"WeekPage.qml", kWeekStart.addDays(3), false, false, 1}};
const QList<PageSpec> kDay = {{"DayPage.qml", kWeekStart.addDays(1), true, false, 0}};

void BM_WeekSpreadTablet(benchmark::State& state)
{
    buildAndRender(state, kSpread, QSize(1366, 1024));
}
BENCHMARK(BM_WeekSpreadTablet)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_WeekSpreadPhone(benchmark::State& state)
{
    buildAndRender(state, kSpread, QSize(390, 844));
}
BENCHMARK(BM_WeekSpreadPhone)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_DayPageTablet(benchmark::State& state)
{
    buildAndRender(state, kDay, QSize(1366, 1024));
}
BENCHMARK(BM_DayPageTablet)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_DayPagePhone(benchmark::State& state)
{
    buildAndRender(state, kDay, QSize(390, 844));
}
BENCHMARK(BM_DayPagePhone)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QList<QDate> days;
    for (int i = 0; i < 7; ++i)
        days << kWeekStart.addDays(i);
    BenchDiary diary;
    diary.addTenEventDays(days);
    QGuiApplication app(argc, argv);
    return diary.run(argc, argv);
}
