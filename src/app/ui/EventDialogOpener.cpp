/*
 * Finds an event among the rows of visible day lists in the Quick item tree and calls that list's
 * openEventDialog with the row's event. listShowing searches depth first, and openIn invokes the
 * dialog once. openWhenShown retries openIn after each swapped frame until it succeeds, or until a
 * single-shot timer gives up.
 */
#include "app/ui/EventDialogOpener.h"

#include "calendar/Event.h"
#include "pages/ui/DayEventsModel.h"

#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace EventDialogOpener {

QQuickItem* listShowing(QQuickItem* item, const QString& eventId, QVariant& event)
{
    // A hidden item hides its whole subtree, so its children are skipped too.
    if (!item->isVisible())
        return nullptr;
    const auto* model = item->property("rowsModel").value<DayEventsModel*>();
    // An item counts as a day list only when it has both a rowsModel property and an
    // openEventDialog(QVariant) method; otherwise only its children are searched.
    if (model && item->metaObject()->indexOfMethod("openEventDialog(QVariant)") >= 0) {
        for (int row = 0; row < model->rowCount(); ++row) {
            const QVariant candidate = model->data(model->index(row), DayEventsModel::EventRole);
            const EventPtr e = candidate.value<EventPtr>();
            // A vdir item is named after its UID.
            if (e && (e->eventIdentifier == eventId || QFileInfo(e->eventIdentifier).completeBaseName() == eventId)) {
                event = candidate;
                return item;
            }
        }
    }
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* list = listShowing(child, eventId, event))
            return list;
    }
    return nullptr;
}

bool openIn(QQuickItem* item, const QString& eventId)
{
    QVariant event;
    QQuickItem* list = listShowing(item, eventId, event);
    return list && QMetaObject::invokeMethod(list, "openEventDialog", Q_ARG(QVariant, event));
}

void openWhenShown(QQuickWindow* window, const QString& eventId, int timeoutMs)
{
    struct Attempt {
        QMetaObject::Connection onFrame;
        bool opened = false;
    };
    // Shared so that both lambdas see the same opened flag and the same connection; it lives as
    // long as either lambda holds it.
    auto attempt = std::make_shared<Attempt>();
    attempt->onFrame = QObject::connect(window, &QQuickWindow::frameSwapped, window, [=] {
        QQuickItem* root = window->contentItem();
        if (attempt->opened || !root || !openIn(root, eventId))
            return;
        attempt->opened = true;
        QObject::disconnect(attempt->onFrame);
    });
    // A still window draws no more frames, so giving up needs a clock of its own.
    QTimer::singleShot(timeoutMs, window, [=] {
        if (attempt->opened)
            return;
        QObject::disconnect(attempt->onFrame);
        std::fprintf(stderr, "quillora: no event %s in view for --open-event\n", qPrintable(eventId));
    });
}

} // namespace EventDialogOpener
