// The yardstick for start-up: a bare Qt Quick window with one Qt Quick Controls button. It
// prints "first frame" at its first rendered frame and exits, as `quillora
// --exit-after-first-frame` does.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        import QtQuick.Controls
        Window {
            width: 1366; height: 1024; visible: true
            Button { anchors.centerIn: parent; text: "Button" }
        })");
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
        std::fputs("first frame\n", stdout);
        std::fflush(stdout);
        std::_Exit(0);
    });
    return app.exec();
}
