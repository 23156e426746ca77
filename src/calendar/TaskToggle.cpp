/*
 * Flips a task event's completed flag in its notes at once and saves it later through a queued
 * call on the store. Toggles of one event made before that save runs share a single pending entry,
 * keyed by the event's address, so one save carries all of them and every caller's callback hears
 * its result. When the save fails or the store is gone, the notes go back to what the store held.
 */
#include "calendar/TaskToggle.h"

#include "calendar/EventTags.h"

#include <QHash>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QPointer>

Q_LOGGING_CATEGORY(lcTaskToggle, "quillora.calendar.tasktoggle")

namespace TaskToggle {

namespace {
/// A save queued for an event: the notes the store holds for it, and who waits for the
/// outcome.
struct PendingSave {
    EventPtr event;
    std::optional<QString> storedNotes;
    QList<SaveDone> done;
};

QHash<const Event*, PendingSave>& pendingSaves()
{
    static QHash<const Event*, PendingSave> pending;
    return pending;
}

void runSave(const QPointer<EventStore>& store, const Event* key)
{
    // Taking the entry out before saving means a toggle made after this point queues a new save
    // instead of joining this one.
    PendingSave pending = pendingSaves().take(key);
    if (!pending.event)
        return;
    if (!store) {
        pending.event->notes = pending.storedNotes;
        return;
    }
    const StoreResult result = store->save(pending.event, EventSpan::ThisEvent);
    if (!succeeded(result)) {
        const StoreError& error = std::get<StoreError>(result);
        qCWarning(lcTaskToggle) << "the toggled task" << pending.event->title.value_or(QString())
                                << "was not saved:" << error.message;
        // storedNotes comes from the first toggle of the batch, so this undoes every toggle merged
        // into this save.
        pending.event->notes = pending.storedNotes;
    }
    for (const SaveDone& done : std::as_const(pending.done)) {
        if (done)
            done(result);
    }
}
} // namespace

bool toggle(EventStore* store, const EventPtr& event, bool checked, SaveDone done)
{
    // The returned state is the opposite of `checked`, also when there is no event or store.
    const bool completed = !checked;
    if (!event)
        return completed;
    const std::optional<QString> before = event->notes;
    const QString body = EventTags::stripTags(event->notes.value_or(QString()));
    const bool task = EventTags::isTask(*event);
    const MarkerColorEnum::Value color = EventTags::markerColor(*event).value_or(MarkerColorEnum::clear);
    EventTags::writeNotes(*event, body, task, completed, color);
    if (!store)
        return completed;

    auto& pending = pendingSaves();
    if (auto it = pending.find(event.get()); it != pending.end()) {
        // The save already queued stores the notes as they are when it runs.
        it->done.append(std::move(done));
        return completed;
    }
    pending.insert(event.get(), PendingSave { event, before, { std::move(done) } });
    // The QPointer becomes null if the store is destroyed before the queued call runs; runSave
    // then restores the notes without saving.
    QMetaObject::invokeMethod(
        store, [guard = QPointer<EventStore>(store), key = event.get()] { runSave(guard, key); }, Qt::QueuedConnection);
    return completed;
}

} // namespace TaskToggle
