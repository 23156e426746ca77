// The event dialog from a row's activation (what a tap on a row's text does) to the dialog's
// first rendered frame, on a phone-sized window and on a tablet-sized one, offscreen with the
// software renderer as the screenshots use. The day list stands ready before timing starts;
// closing and throwing the dialog away is not timed. The frame is drawn at full opacity, as
// at the end of the opening fade, so that every part of the dialog is painted. Target: 50 ms
// median.
#include "support/BenchDiary.h"

#include "calendar/EventStoreSingleton.h"
#include "pages/ui/DayEventsModel.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const QDate kDay(2026, 3, 2);

void openDialog(benchmark::State& state, QSize size, int row)
{
    QString error;
    std::unique_ptr<QQuickItem> list = BenchDiary::current().showInWindow(
        "import QtQuick\nimport Quillora\nEventsList { date: new Date(2026, 2, 2); fontSize: 17 }\n", size, error);
    if (!list) {
        state.SkipWithError(error.toUtf8().constData());
        return;
    }
    QQuickWindow* window = &BenchDiary::current().window();
    window->grabWindow();
    auto* model = list->property("rowsModel").value<DayEventsModel*>();
    if (!model || model->rowCount() <= row) {
        state.SkipWithError("the list does not show the expected events");
        return;
    }
    const QVariant event = model->data(model->index(row), DayEventsModel::EventRole);
    for (auto _ : state) {
        QVariant dialog;
        QMetaObject::invokeMethod(list.get(), "openEventDialog", Q_RETURN_ARG(QVariant, dialog), Q_ARG(QVariant, event));
        // The frame as it looks once the opening fade is over: every part of the dialog drawn.
        dialog.value<QObject*>()->setProperty("opacity", 1.0);
        const QImage frame = window->grabWindow();
        benchmark::DoNotOptimize(frame.constBits());
        state.PauseTiming();
        delete dialog.value<QObject*>();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

/// A timed event on a phone: the dialog is a full-height sheet.
void BM_EventDialogPhone(benchmark::State& state)
{
    openDialog(state, QSize(390, 844), 3);
}
BENCHMARK(BM_EventDialogPhone)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

/// A task on a tablet: a centred panel with the check box.
void BM_EventDialogTablet(benchmark::State& state)
{
    openDialog(state, QSize(1366, 1024), 0);
}
BENCHMARK(BM_EventDialogTablet)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    BenchDiary diary;
    diary.addTenEventDays({kDay});
    QGuiApplication app(argc, argv);
    return diary.run(argc, argv);
}
