// The settings tab and the theme selection, offscreen with the software renderer as the
// screenshots draw. "Tap to first frame" is the tab's content made from nothing and its first
// frame rendered (what a tap on the tab bar's settings item leads to); the theme selection is
// measured the same way with its 33 thumbnails, then per frame while it scrolls. Targets:
// settings 50 ms, theme selection 100 ms to the first frame and 16 ms per scrolled frame
// (medians).
#include "support/BenchDiary.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

std::unique_ptr<QQuickItem> make(benchmark::State& state, const QByteArray& qml, QSize size)
{
    QQmlComponent component(&BenchDiary::current().engine());
    component.setData("import QtQuick\nimport Quillora\n" + qml, QUrl(QStringLiteral("qrc:/bench/Settings.qml")));
    if (!component.isReady()) {
        state.SkipWithError(component.errorString().toUtf8().constData());
        return nullptr;
    }
    std::unique_ptr<QObject> object(component.createWithInitialProperties(
        {{QStringLiteral("width"), size.width()}, {QStringLiteral("height"), size.height()}}));
    auto* item = qobject_cast<QQuickItem*>(object.release());
    item->setParentItem(BenchDiary::current().window().contentItem());
    return std::unique_ptr<QQuickItem>(item);
}

void firstFrame(benchmark::State& state, const QByteArray& qml, QSize size)
{
    QQuickWindow& window = BenchDiary::current().window();
    window.resize(size);
    window.grabWindow();
    for (auto _ : state) {
        std::unique_ptr<QQuickItem> view = make(state, qml, size);
        if (!view)
            return;
        const QImage frame = window.grabWindow();
        benchmark::DoNotOptimize(frame.constBits());
        state.PauseTiming();
        view.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_SettingsTabPhone(benchmark::State& state)
{
    firstFrame(state, "SettingsView {}", QSize(390, 844 - 50));
}
BENCHMARK(BM_SettingsTabPhone)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_SettingsTabTablet(benchmark::State& state)
{
    firstFrame(state, "SettingsView {}", QSize(1366, 1024 - 50));
}
BENCHMARK(BM_SettingsTabTablet)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_ThemeSelectionFirstFrame(benchmark::State& state)
{
    firstFrame(state, "ThemeSelectionView { selected: \"lightLeopard\" }", QSize(390, 844 - 50));
}
BENCHMARK(BM_ThemeSelectionFirstFrame)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

/// One frame per 12 points of scrolling, down the whole list and back up.
void BM_ThemeSelectionScrollFrame(benchmark::State& state)
{
    const QSize size(390, 844 - 50);
    QQuickWindow& window = BenchDiary::current().window();
    window.resize(size);
    std::unique_ptr<QQuickItem> view = make(state, "ThemeSelectionView { selected: \"lightLeopard\" }", size);
    if (!view)
        return;
    window.grabWindow();
    auto* flick = qvariant_cast<QQuickItem*>(view->property("flickable"));
    const qreal range = flick->property("contentHeight").toReal() - flick->height();
    qreal y = 0;
    qreal step = 12;
    for (auto _ : state) {
        y += step;
        if (y > range || y < 0) {
            step = -step;
            y += 2 * step;
        }
        flick->setProperty("contentY", y);
        const QImage frame = window.grabWindow();
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_ThemeSelectionScrollFrame)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    BenchDiary diary;
    diary.addCalendar(QStringLiteral("work"), "#1565C0");
    diary.addCalendar(QStringLiteral("home"), "#2E7D32");
    diary.writeSettings(R"({"welcomeSeen": true, "theme": "lightLeopard"})");
    QGuiApplication app(argc, argv);
    return diary.run(argc, argv);
}
