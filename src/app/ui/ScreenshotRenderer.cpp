#include "app/ui/ScreenshotRenderer.h"

#include "app/ui/EventDialogOpener.h"
#include "calendar/Event.h"
#include "calendar/EventStoreSingleton.h"
#include "pages/ui/DayEventsModel.h"
#include "pages/ui/PagerController.h"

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

namespace {
bool isLoading(const QObject* o)
{
    if (!o->inherits("QQuickImageBase") && !o->inherits("QQuickLoader"))
        return false;
    // Image.Loading and Loader.Loading are both 2.
    return o->property("status").toInt() == 2;
}

// Walks the visual item tree: items made by loaders and repeaters hang below their parent
// item but not always below it as QObject children.
bool isSubtreeSettled(const QQuickItem* item)
{
    if (isLoading(item))
        return false;
    for (const QObject* o : item->children()) {
        if (!o->isWidgetType() && !qobject_cast<const QQuickItem*>(o) && isLoading(o))
            return false;
    }
    const QList<QQuickItem*> children = item->childItems();
    for (const QQuickItem* child : children) {
        if (!isSubtreeSettled(child))
            return false;
    }
    return true;
}
} // namespace

bool ScreenshotRenderer::isSettled(QQuickWindow* window)
{
    return isSubtreeSettled(window->contentItem());
}

namespace {
PagerController* visiblePager(QQuickItem* item)
{
    if (!item->isVisible())
        return nullptr;
    if (auto* pager = item->property("controller").value<PagerController*>())
        return pager;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        if (PagerController* pager = visiblePager(child))
            return pager;
    }
    return nullptr;
}
} // namespace

bool ScreenshotRenderer::holdMidTurn()
{
    PagerController* pager = visiblePager(m_window->contentItem());
    if (!pager || !pager->beginDrag(PagerController::Forward, 1))
        return false;
    pager->dragTo(m_midTurn * pager->pageExtent());
    return true;
}

bool ScreenshotRenderer::openEventDialog()
{
    return EventDialogOpener::openIn(m_window->contentItem(), m_openEventUid);
}

void ScreenshotRenderer::poll()
{
    ++m_polls;
    // Three quiet polls in a row: bindings that start new loads have had their turn.
    const bool ready = !m_ready || m_ready();
    m_settledPolls = ready && isSettled(m_window) ? m_settledPolls + 1 : 0;
    if (m_settledPolls < 3 && m_polls < 400)
        return;
    // The turn brings the next page; it gets its own quiet polls before the picture.
    if (m_midTurn > 0 && !m_midTurnHeld) {
        m_midTurnHeld = true;
        if (holdMidTurn()) {
            m_settledPolls = 0;
            return;
        }
        std::fprintf(stderr, "quillora: no page in view to turn for --mid-turn\n");
    }
    if (!m_openEventUid.isEmpty() && !m_openEventDone) {
        m_openEventDone = true;
        if (openEventDialog()) {
            // A second of quiet polls lets the dialog's opening fade finish.
            m_settledPolls = -20;
            return;
        }
        std::fprintf(stderr, "quillora: no event %s in view for --open-event\n", qPrintable(m_openEventUid));
    }
    m_timer.stop();
    const QImage image = m_window->grabWindow();
    const bool ok = !image.isNull() && image.save(m_outputFile, "PNG");
    if (!ok)
        std::fprintf(stderr, "quillora: could not write the screenshot to %s\n", qPrintable(m_outputFile));
    emit finished(ok);
}
