#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QQuickWindow;

/// Waits until nothing in a window is still loading (pictures, loaders), then writes the
/// window's content to a PNG and reports the result.
class ScreenshotRenderer : public QObject {
    Q_OBJECT
public:
    ScreenshotRenderer(QQuickWindow* window, QString outputFile, QObject* parent = nullptr);
    void start();

    /// True when no Image or Loader below the window's content item is still loading.
    static bool isSettled(QQuickWindow* window);

signals:
    void finished(bool ok);

private:
    void poll();

    QQuickWindow* m_window;
    QString m_outputFile;
    QTimer m_timer;
    int m_settledPolls = 0;
    int m_polls = 0;
};
