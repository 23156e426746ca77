// The full recurrence editor from a tap on "CUSTOM" in the list of repeat choices to the
// editor's first rendered frame, on a phone-sized window and on a tablet-sized one, offscreen
// with the software renderer as the screenshots use. The rule is monthly on two days of the
// month, so the day grid is built too. The list stands open before timing starts; going back
// to it is not timed. Target: 80 ms median.
#include "support/BenchDiary.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const QByteArray kSection = R"(
    import QtQuick
    import Quillora
    Item {
        property DraftEvent draft: DraftEvent {}
        RecurrenceSection { id: section; width: parent.width; draftEvent: draft }
        function prepare() {
            draft.initForNewEvent(new Date(2026, 2, 2))
            draft.draftRecurrenceRule.frequency = 2
            draft.draftRecurrenceRule.daysOfTheMonthList = [1, 15]
            draft.hasRecurrenceRules = true
            section.open()
        }
        function openEditor() { section.openEditor() }
        function back() { section.back() }
    })";

void openEditor(benchmark::State& state, QSize size)
{
    QString error;
    std::unique_ptr<QQuickItem> host = BenchDiary::current().showInWindow(kSection, size, error);
    if (!host) {
        state.SkipWithError(error.toUtf8().constData());
        return;
    }
    QQuickWindow* window = &BenchDiary::current().window();
    QMetaObject::invokeMethod(host.get(), "prepare");
    // Past the list's opening.
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        window->grabWindow();
    }
    for (auto _ : state) {
        QMetaObject::invokeMethod(host.get(), "openEditor");
        const QImage frame = window->grabWindow();
        benchmark::DoNotOptimize(frame.constBits());
        state.PauseTiming();
        QMetaObject::invokeMethod(host.get(), "back");
        QCoreApplication::processEvents();
        window->grabWindow();
        state.ResumeTiming();
    }
}

void BM_RecurrenceEditorPhone(benchmark::State& state)
{
    openEditor(state, QSize(390, 844));
}
BENCHMARK(BM_RecurrenceEditorPhone)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_RecurrenceEditorTablet(benchmark::State& state)
{
    openEditor(state, QSize(1366, 1024));
}
BENCHMARK(BM_RecurrenceEditorTablet)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    BenchDiary diary;
    QGuiApplication app(argc, argv);
    return diary.run(argc, argv);
}
