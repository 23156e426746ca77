// Turning the week 500 times back and forth on the offscreen software renderer, with a page
// of realistic weight (theme picture, header, seven day lists of ten rows): how much resident
// memory the process gains, and what a turn costs to draw (a frame mid-turn and one settled).
#include "app/CommandLine.h"
#include "app/ui/AppContext.h"
#include "pages/ui/PagerController.h"
#include "settings/GlobalProperties.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fstream>
#include <unistd.h>

namespace {

double residentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Two pages of a week spread hold three and four days; each day a title and ten event rows.
const char* const pageQml = R"(
    import QtQuick
    import Quillora
    WeekPagesView {
        pageComponent: Component {
            Item {
                id: page
                property date pageDate
                property bool pageFirst
                property bool pageLeft
                clip: true
                Image {
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectCrop
                    source: page.pageLeft ? ActiveTheme.leftPagePicture : ActiveTheme.rightPagePicture
                }
                Column {
                    x: 30; y: 24
                    width: page.width - 60
                    spacing: 6
                    Text {
                        text: Qt.formatDate(page.pageDate, "MMMM yyyy").toUpperCase()
                        font.pixelSize: 17
                        font.weight: Font.Medium
                        color: ActiveTheme.fontColor
                    }
                    Repeater {
                        model: page.pageFirst ? 3 : 4
                        Column {
                            id: day
                            required property int index
                            width: parent.width
                            spacing: 2
                            Rectangle {
                                width: parent.width
                                height: 24
                                radius: 12
                                color: ActiveTheme.dayHeaderBackgroundColor
                                Text {
                                    x: 12
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: Qt.formatDate(new Date(page.pageDate.getTime() + day.index * 86400000), "d dddd").toUpperCase()
                                    font.pixelSize: 12
                                    color: ActiveTheme.dayHeaderFontColor
                                }
                            }
                            Repeater {
                                model: 10
                                Row {
                                    required property int index
                                    spacing: 6
                                    height: 18
                                    Rectangle { width: 10; height: 10; radius: 5; y: 4; color: Qt.hsla(index / 10, 0.6, 0.5, 1) }
                                    Text { text: (8 + index) + ":00"; font.pixelSize: 11; color: ActiveTheme.fontColor }
                                    Text {
                                        width: day.width - 80
                                        elide: Text.ElideRight
                                        text: "Event number " + index + " with a longer title that needs eliding now and then"
                                        font.pixelSize: 11
                                        color: ActiveTheme.fontColor
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    })";

struct Scene {
    Scene()
    {
        qputenv("XDG_CONFIG_HOME", (dir.path() + QStringLiteral("/config")).toUtf8());
        qputenv("XDG_DATA_HOME", (dir.path() + QStringLiteral("/data")).toUtf8());
        qputenv("XDG_CACHE_HOME", (dir.path() + QStringLiteral("/cache")).toUtf8());
        CommandLine cl;
        cl.mode = CommandLine::Mode::Screenshot;
        context = std::make_unique<AppContext>(cl);
        context->prepareEngine(engine);
        context->globalProperties()->setSelectedDate(QDateTime(QDate(2024, 5, 8), QTime(0, 0)));
        QQmlComponent component(&engine);
        component.setData(pageQml, QUrl(QStringLiteral("qrc:/bench/Bench.qml")));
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

    /// One turn by the finger: held a third of the way for one frame, then let go and settled.
    void turn(PagerController::Motion motion)
    {
        if (!pager->beginDrag(motion, 1))
            qFatal("the turn did not start");
        pager->dragTo(0.6 * pager->pageExtent());
        window.grabWindow();
        pager->dragTo(1.6 * pager->pageExtent());
        pager->release();
        pager->settled();
        window.grabWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    QTemporaryDir dir;
    std::unique_ptr<AppContext> context;
    QQmlApplicationEngine engine;
    QQuickWindow window;
    QQuickItem* root = nullptr;
    QQuickItem* turner = nullptr;
    PagerController* pager = nullptr;
};

void BM_WeekTurnsBackAndForth(benchmark::State& state)
{
    Scene scene;
    // Warm up: pictures decoded, caches filled, glyphs rasterised.
    for (int i = 0; i < 20; ++i)
        scene.turn(i % 2 ? PagerController::Backward : PagerController::Forward);
    scene.engine.collectGarbage();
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
    scene.engine.collectGarbage();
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
