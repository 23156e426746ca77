// One day's event list (EventsList with 10 events: two all-day, two tasks, three markers)
// built from nothing up to its first rendered frame, offscreen with the software renderer as
// the screenshots use: what a page adds for each day it shows. The week spread shows seven
// such lists, the day page one with the larger type. Monday's titles are plain text,
// Tuesday's the same with two emoji (colour emoji glyphs cost Qt far more to lay out). The
// calendars are written to a temporary folder at start; nothing touches the real home.
#include "support/BenchDiary.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

const QDate kPlainDay(2026, 3, 2);
const QDate kEmojiDay(2026, 3, 3);

/// Builds the list, renders its first frame, and (untimed) throws it away.
void buildAndRender(benchmark::State& state, const QByteArray& qml, QSize size, int expectedRows = 10)
{
    QQmlComponent component(&BenchDiary::current().engine());
    component.setData(qml, QUrl(QStringLiteral("qrc:/bench/List.qml")));
    if (!component.isReady()) {
        state.SkipWithError(component.errorString().toUtf8().constData());
        return;
    }
    QQuickWindow* window = &BenchDiary::current().window();
    window->resize(size);
    int rows = 0;
    for (auto _ : state) {
        // Made at its size, as a page's anchors make it.
        QObject* object = component.createWithInitialProperties({{QStringLiteral("width"), size.width()},
                                                                  {QStringLiteral("height"), size.height()}});
        auto* item = qobject_cast<QQuickItem*>(object);
        item->setParentItem(window->contentItem());
        const QImage frame = window->grabWindow();
        benchmark::DoNotOptimize(frame.constBits());
        state.PauseTiming();
        rows = object->property("count").toInt();
        delete object;
        state.ResumeTiming();
    }
    if (rows != expectedRows)
        state.SkipWithError("the list does not show the expected events");
}

QByteArray listQml(const QDate& day, const char* extra = "")
{
    return QByteArray("import QtQuick\nimport Quillora\nEventsList { date: new Date(") + QByteArray::number(day.year())
        + ", " + QByteArray::number(day.month() - 1) + ", " + QByteArray::number(day.day()) + "); " + extra + " }\n";
}

/// A day of the week page on a phone: half a page wide.
void BM_WeekDayList(benchmark::State& state)
{
    buildAndRender(state, listQml(kPlainDay), QSize(195, 380));
}
BENCHMARK(BM_WeekDayList)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_WeekDayListWithEmoji(benchmark::State& state)
{
    buildAndRender(state, listQml(kEmojiDay), QSize(195, 380));
}
BENCHMARK(BM_WeekDayListWithEmoji)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

/// A day without events: the list itself, its ruled lines and its first frame.
void BM_EmptyDayList(benchmark::State& state)
{
    buildAndRender(state, listQml(kPlainDay.addDays(5)), QSize(195, 380), 0);
}
BENCHMARK(BM_EmptyDayList)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

/// The day page's list: larger type and spacing.
void BM_DayPageList(benchmark::State& state)
{
    buildAndRender(state, listQml(kPlainDay, "fontSize: 17; verticalSpacing: 15; bulletPadding: 12"), QSize(390, 700));
}
BENCHMARK(BM_DayPageList)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

/// The empty window's frame alone, for comparison: what the list adds is the rest.
void BM_EmptyFrame(benchmark::State& state)
{
    QQuickWindow* window = &BenchDiary::current().window();
    window->resize(195, 380);
    for (auto _ : state) {
        window->contentItem()->update();
        const QImage frame = window->grabWindow();
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    BenchDiary diary;
    diary.addTenEventDays({kPlainDay}, {kEmojiDay});
    QGuiApplication app(argc, argv);
    return diary.run(argc, argv);
}
