/*
 * Polls a Quick window every 50 ms until its item tree has no loading Image or Loader and any
 * ready check passes. It then runs at most one optional setup step per settled round: holding a
 * page mid-turn, starting a search, opening an event dialog or section preview, opening the
 * new-event editor, or opening an editor picker. Each step that succeeds resets the quiet-poll
 * count, so its effects settle before the next step or the picture. A step that fails writes to
 * standard error and the rest continue. Finally the window is grabbed into a PNG and finished is
 * emitted.
 */
#include "app/ui/ScreenshotRenderer.h"

#include "app/ui/EventDialogOpener.h"
#include "calendar/Event.h"
#include "calendar/EventStoreSingleton.h"
#include "pages/ui/DayEventsModel.h"
#include "pages/ui/PagerController.h"

#include <QFileInfo>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cstdio>
#include <utility>

ScreenshotRenderer::ScreenshotRenderer(QQuickWindow* window, QString outputFile, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_outputFile(std::move(outputFile))
{
    // With the cap of 400 polls, 50 ms gives the 20-second limit.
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
    // Only Image-like items and Loaders report a status here; everything else counts as settled.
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
    // Non-visual QObject children (neither items nor widgets) are checked too, since they are not
    // part of the childItems tree.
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
    // The first visible item found depth first whose controller property holds a PagerController
    // wins.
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
    // Example: m_midTurn 0.4 with a page extent of 800 drags to 320.
    pager->dragTo(m_midTurn * pager->pageExtent());
    return true;
}

namespace {
// The first visible day list's new-event editor for `day`.
bool openNewEventIn(QQuickItem* item, const QDate& day)
{
    if (!item->isVisible())
        return false;
    if (item->metaObject()->indexOfMethod("openNewEventDialog(QVariant)") >= 0)
        return QMetaObject::invokeMethod(item, "openNewEventDialog", Q_ARG(QVariant, QDateTime(day, QTime(12, 0))));
    const QList<QQuickItem*> children = item->childItems();
    // any_of stops at the first child whose subtree accepted the call, so only one editor opens.
    return std::any_of(children.begin(), children.end(), [&](QQuickItem* c) { return openNewEventIn(c, day); });
}

// The first visible item named `name` in the visual tree below `item`.
QQuickItem* visibleItemNamed(QQuickItem* item, const QString& name)
{
    if (!item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* found = visibleItemNamed(child, name))
            return found;
    }
    return nullptr;
}
} // namespace

bool ScreenshotRenderer::startSearch()
{
    m_searchView = visibleItemNamed(m_window->contentItem(), QStringLiteral("eventSearchView"));
    // The view found is kept even when the call fails, and poll reads its searching property on
    // every later round.
    return m_searchView && QMetaObject::invokeMethod(m_searchView, "showSearch", Q_ARG(QVariant, m_searchText));
}

bool ScreenshotRenderer::openEventDialog()
{
    QVariant event;
    QQuickItem* list = EventDialogOpener::listShowing(m_window->contentItem(), m_openEventUid, event);
    if (!list)
        return false;
    // Without a part, the list opens its own dialog, and the dialog it returns is used to open the
    // editor when asked.
    if (m_eventPart.isEmpty()) {
        QVariant dialog;
        if (!QMetaObject::invokeMethod(list, "openEventDialog", Q_RETURN_ARG(QVariant, dialog), Q_ARG(QVariant, event)))
            return false;
        return !m_openEditor || QMetaObject::invokeMethod(dialog.value<QObject*>(), "openEditor");
    }
    QQmlEngine* engine = qmlEngine(list);
    if (!engine)
        return false;
    // With a part, a preview component is created instead, in the list's QML context and visually
    // parented to the window's content item.
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/Quillora/EventSectionsPreview.qml")));
    QObject* preview = component.createWithInitialProperties(
        { { QStringLiteral("event"), event }, { QStringLiteral("part"), m_eventPart },
            { QStringLiteral("frequency"), m_recurrenceFrequency },
            { QStringLiteral("parent"), QVariant::fromValue(m_window->contentItem()) } },
        qmlContext(list));
    if (!preview) {
        std::fprintf(stderr, "quillora: %s\n", qPrintable(component.errorString()));
        return false;
    }
    // With the list as its QObject parent, the preview is deleted together with the list.
    preview->setParent(list);
    return QMetaObject::invokeMethod(preview, "present");
}

bool ScreenshotRenderer::openNewEvent()
{
    return openNewEventIn(m_window->contentItem(), m_newEventDay);
}

bool ScreenshotRenderer::openEditorPicker(const QString& picker)
{
    QQuickItem* start = visibleItemNamed(m_window->contentItem(), QStringLiteral("startRow"));
    if (!start)
        return false;
    // An inline picker is toggled on the start row itself; otherwise the date or time popup is
    // looked up among the row's QObject descendants.
    if (start->property("inlineStyle").toBool())
        return QMetaObject::invokeMethod(start, "toggled");
    QObject* popup = start->findChild<QObject*>(picker == QLatin1String("time") ? QStringLiteral("timePopup")
                                                                                         : QStringLiteral("datePopup"));
    return popup && QMetaObject::invokeMethod(popup, "open");
}

void ScreenshotRenderer::poll()
{
    ++m_polls;
    // Three quiet polls in a row: bindings that start new loads have had their turn.
    const bool searching = m_searchView && m_searchView->property("searching").toBool();
    // m_ready is optional, and a running search counts as not ready.
    const bool ready = (!m_ready || m_ready()) && !searching;
    m_settledPolls = ready && isSettled(m_window) ? m_settledPolls + 1 : 0;
    // Example: a steady tree reaches 3 on the third poll after settling, about 150 ms. A tree that
    // never settles is taken as it is after 400 polls.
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
    if (!m_searchText.isEmpty() && !m_searchView) {
        if (startSearch()) {
            m_settledPolls = 0;
            return;
        }
        std::fprintf(stderr, "quillora: no search tab in view for --search\n");
        m_searchText.clear();
    }
    if (!m_openEventUid.isEmpty() && !m_openEventDone) {
        m_openEventDone = true;
        if (openEventDialog()) {
            // A second of quiet polls lets the dialog's opening fade finish.
            m_settledPolls = -20;
            return;
        }
        std::fprintf(stderr, "quillora: no event %s in view to open\n", qPrintable(m_openEventUid));
    }
    // The event-dialog step and the new-event step share m_openEventDone, so once an event has
    // been opened or tried, this step is skipped.
    if (m_newEventDay.isValid() && !m_openEventDone) {
        m_openEventDone = true;
        if (openNewEvent()) {
            m_settledPolls = -20;
            return;
        }
        std::fprintf(stderr, "quillora: no day in view for --new-event\n");
    }
    if (!m_editorPicker.isEmpty()) {
        // exchange clears the request before the attempt, so each picker is tried only once.
        const QString picker = std::exchange(m_editorPicker, QString());
        if (openEditorPicker(picker)) {
            // -10 asks for 13 quiet polls before the picture, about 0.65 s.
            m_settledPolls = -10;
            return;
        }
        std::fprintf(stderr, "quillora: no editor open for --picker %s\n", qPrintable(picker));
    }
    // Stopping first keeps the timer from polling again after the picture is taken.
    m_timer.stop();
    const QImage image = m_window->grabWindow();
    const bool ok = !image.isNull() && image.save(m_outputFile, "PNG");
    if (!ok)
        std::fprintf(stderr, "quillora: could not write the screenshot to %s\n", qPrintable(m_outputFile));
    emit finished(ok);
}
