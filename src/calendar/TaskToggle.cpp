#include "calendar/TaskToggle.h"

#include "calendar/EventStore.h"
#include "calendar/EventTags.h"

#include <QLoggingCategory>
#include <QMetaObject>
#include <QPointer>

Q_LOGGING_CATEGORY(lcTaskToggle, "quillora.calendar.tasktoggle")

namespace TaskToggle {

bool toggle(EventStore* store, const EventPtr& event, bool checked)
{
    const bool completed = !checked;
    if (!event)
        return completed;
    const QString body = EventTags::stripTags(event->notes.value_or(QString()));
    const bool task = EventTags::isTask(*event);
    const MarkerColorEnum::Value color = EventTags::markerColor(*event).value_or(MarkerColorEnum::clear);
    EventTags::writeNotes(*event, body, task, completed, color);
    if (!store)
        return completed;
    QPointer<EventStore> guard(store);
    QMetaObject::invokeMethod(
        store,
        [guard, event] {
            if (!guard)
                return;
            const StoreResult result = guard->save(event, EventSpan::ThisEvent);
            if (!succeeded(result))
                qCWarning(lcTaskToggle) << "saving a toggled task failed:" << std::get<StoreError>(result).message;
        },
        Qt::QueuedConnection);
    return completed;
}

} // namespace TaskToggle
