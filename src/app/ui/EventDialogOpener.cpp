#include "app/ui/EventDialogOpener.h"

#include "calendar/Event.h"
#include "pages/ui/DayEventsModel.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdio>
#include <memory>

namespace EventDialogOpener {

bool openIn(QQuickItem* item, const QString& eventId)
{
    if (!item->isVisible())
        return false;
    const auto* model = item->property("rowsModel").value<DayEventsModel*>();
    if (model && item->metaObject()->indexOfMethod("openEventDialog(QVariant)") >= 0) {
        for (int row = 0; row < model->rowCount(); ++row) {
            const QVariant event = model->data(model->index(row), DayEventsModel::EventRole);
            const EventPtr e = event.value<EventPtr>();
            // A vdir item is named after its UID.
            if (e && (e->eventIdentifier == eventId || QFileInfo(e->eventIdentifier).completeBaseName() == eventId))
                return QMetaObject::invokeMethod(item, "openEventDialog", Q_ARG(QVariant, event));
        }
    }
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        if (openIn(child, eventId))
            return true;
    }
    return false;
}

void openWhenShown(QQuickWindow* window, const QString& eventId, int timeoutMs)
{
    auto since = std::make_shared<QElapsedTimer>();
    since->start();
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(window, &QQuickWindow::frameSwapped, window, [=] {
        QQuickItem* root = window->contentItem();
        const bool opened = root && openIn(root, eventId);
        if (!opened && since->elapsed() < timeoutMs)
            return;
        QObject::disconnect(*connection);
        if (!opened)
            std::fprintf(stderr, "quillora: no event %s in view for --open-event\n", qPrintable(eventId));
    });
}

} // namespace EventDialogOpener
