#include "app/ui/ScreenshotRenderer.h"

#include <QFileInfo>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdio>

ScreenshotRenderer::ScreenshotRenderer(QQuickWindow* window, QString outputFile, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_outputFile(std::move(outputFile))
{
    m_timer.setInterval(50);
    connect(&m_timer, &QTimer::timeout, this, &ScreenshotRenderer::poll);
}

void ScreenshotRenderer::start()
{
    m_timer.start();
}

bool ScreenshotRenderer::isSettled(QQuickWindow* window)
{
    const QList<QObject*> all = window->contentItem()->findChildren<QObject*>();
    for (QObject* o : all) {
        if (!o->inherits("QQuickImageBase") && !o->inherits("QQuickLoader"))
            continue;
        // Image.Loading and Loader.Loading are both 2.
        if (o->property("status").toInt() == 2)
            return false;
    }
    return true;
}

void ScreenshotRenderer::poll()
{
    ++m_polls;
    // Three quiet polls in a row: bindings that start new loads have had their turn.
    m_settledPolls = isSettled(m_window) ? m_settledPolls + 1 : 0;
    if (m_settledPolls < 3 && m_polls < 400)
        return;
    m_timer.stop();
    const QImage image = m_window->grabWindow();
    const bool ok = !image.isNull() && image.save(m_outputFile, "PNG");
    if (!ok)
        std::fprintf(stderr, "quillora: could not write the screenshot to %s\n", qPrintable(m_outputFile));
    emit finished(ok);
}
