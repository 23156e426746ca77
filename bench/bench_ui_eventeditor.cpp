// The event editor from "EDIT" in an open event dialog to the editor's first rendered frame,
// on a phone-sized window, and the new-event editor from a day's plus button to its first
// frame on a tablet-sized one; offscreen with the software renderer as the screenshots use.
// The day list (and, for editing, the dialog) stand ready before timing starts; closing and
// throwing the editor away is not timed. Target: 80 ms median.
#include "support/BenchDiary.h"

#include "pages/ui/DayEventsModel.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const QDate kDay(2026, 3, 2);

/// A day list of `kDay` filling a window of `size`; null (and the state skipped) on failure.
std::unique_ptr<QObject> showList(benchmark::State& state, QSize size)
{
    QQmlComponent component(&BenchDiary::current().engine());
    component.setData("import QtQuick\nimport Quillora\nEventsList { date: new Date(2026, 2, 2); fontSize: 17 }\n",
                      QUrl(QStringLiteral("qrc:/bench/List.qml")));
    if (!component.isReady()) {
        state.SkipWithError(component.errorString().toUtf8().constData());
        return nullptr;
    }
    QQuickWindow* window = &BenchDiary::current().window();
    window->resize(size);
    std::unique_ptr<QObject> object(component.createWithInitialProperties(
        {{QStringLiteral("width"), size.width()}, {QStringLiteral("height"), size.height()}}));
    qobject_cast<QQuickItem*>(object.get())->setParentItem(window->contentItem());
    window->grabWindow();
    return object;
}

/// Times `open` (which returns the editor popup) up to the first frame, `state`'s rounds over.
template <typename Open> void timeEditor(benchmark::State& state, Open open)
{
    QQuickWindow* window = &BenchDiary::current().window();
    for (auto _ : state) {
        QObject* editor = open();
        const QImage frame = window->grabWindow();
        benchmark::DoNotOptimize(frame.constBits());
        state.PauseTiming();
        delete editor;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

/// A timed event's editor on a phone: a full-height sheet over the dialog.
void BM_EventEditorPhone(benchmark::State& state)
{
    std::unique_ptr<QObject> list = showList(state, QSize(390, 844));
    if (!list)
        return;
    auto* model = list->property("rowsModel").value<DayEventsModel*>();
    if (!model || model->rowCount() <= 3) {
        state.SkipWithError("the list does not show the expected events");
        return;
    }
    QVariant dialog;
    QMetaObject::invokeMethod(list.get(), "openEventDialog", Q_RETURN_ARG(QVariant, dialog),
        Q_ARG(QVariant, model->data(model->index(3), DayEventsModel::EventRole)));
    dialog.value<QObject*>()->setProperty("opacity", 1.0);
    BenchDiary::current().window().grabWindow();
    timeEditor(state, [&] {
        QVariant editor;
        QMetaObject::invokeMethod(dialog.value<QObject*>(), "openEditor", Q_RETURN_ARG(QVariant, editor));
        return editor.value<QObject*>();
    });
}
BENCHMARK(BM_EventEditorPhone)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

/// A new event's editor on a tablet: a centred panel.
void BM_NewEventEditorTablet(benchmark::State& state)
{
    std::unique_ptr<QObject> list = showList(state, QSize(1366, 1024));
    if (!list)
        return;
    timeEditor(state, [&] {
        QVariant editor;
        QMetaObject::invokeMethod(list.get(), "openNewEventDialog", Q_RETURN_ARG(QVariant, editor),
            Q_ARG(QVariant, QDateTime(kDay, QTime(12, 0))));
        return editor.value<QObject*>();
    });
}
BENCHMARK(BM_NewEventEditorTablet)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    BenchDiary diary;
    diary.addTenEventDays({kDay});
    QGuiApplication app(argc, argv);
    return diary.run(argc, argv);
}
