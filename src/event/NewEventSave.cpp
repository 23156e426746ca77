/*
 * Runs the new-event save as an object parented to the application that deletes itself. start
 * copies the draft into a private DraftEvent and queues firstSave for the next turn of the event
 * loop. firstSave saves into a new store event; unless that fails or the event has attendees, a
 * timer later runs secondSave, which fetches the event again and saves once more only if the
 * stored version is unchanged. Every path ends in finish, which emits finished and then deletes
 * the object.
 */
#include "event/NewEventSave.h"

#include "calendar/EventStoreSingleton.h"
#include "event/DraftEvent.h"
#include "event/StdoutLine.h"

#include <QCoreApplication>
#include <QTimer>

NewEventSave* NewEventSave::start(DraftEvent* draft, int secondSaveDelayMs)
{
    // Without a draft or its store, nothing starts and nullptr is returned.
    if (!draft || !draft->store())
        return nullptr;
    auto* save = new NewEventSave(draft, secondSaveDelayMs);
    // The zero-delay timer lets the caller connect to firstSaveDone and finished before the first
    // save runs.
    QTimer::singleShot(0, save, &NewEventSave::firstSave);
    return save;
}

// Owned by the application until it ends, so neither the closing dialog nor QML's garbage
// collector takes it away.
NewEventSave::NewEventSave(DraftEvent* draft, int delayMs)
    : QObject(QCoreApplication::instance())
    , m_draft(new DraftEvent(draft->store(), this))
    , m_delayMs(delayMs)
{
    // The values are copied now, so later edits to the dialog's draft, or its deletion, do not
    // reach this save.
    m_draft->copyValues(draft);
    m_event = m_draft->store()->eventStore()->newEvent();
}

void NewEventSave::firstSave()
{
    const StoreResult r = m_draft->save(m_event, EventSpan::ThisEvent);
    writeStdoutLine(QStringLiteral("first"));
    writeAlarmLines();
    // firstSaveDone fires even on failure, carrying the store error's message.
    emit firstSaveDone(succeeded(r) ? QString() : std::get<StoreError>(r).message);
    if (!succeeded(r) || m_event->hasAttendees()) {
        finish(false);
        return;
    }
    QTimer::singleShot(m_delayMs, this, &NewEventSave::secondSave);
}

void NewEventSave::secondSave()
{
    // The store is checked again because time has passed; if there is no store, or the item can no
    // longer be fetched, the sequence ends without a second save.
    EventStore* store = m_draft->store() ? m_draft->store()->eventStore() : nullptr;
    if (!store) {
        finish(false);
        return;
    }
    store->refreshSourcesIfNecessary();
    const EventPtr fetched = store->calendarItem(m_event->calendarItemIdentifier);
    if (!fetched) {
        finish(false);
        return;
    }
    // The comparison runs before m_event is replaced by the fetched item.
    const bool unchanged = EventStore::isSameStoredVersion(*m_event, *fetched);
    m_event = fetched;
    writeStdoutLine(QStringLiteral("**after get"));
    writeAlarmLines();
    // Another program changed the event since the first save: its version wins.
    if (!unchanged) {
        finish(false);
        return;
    }
    const StoreResult r
        = m_draft->save(m_event, m_event->hasRecurrenceRules() ? EventSpan::FutureEvents : EventSpan::ThisEvent);
    writeStdoutLine(QStringLiteral("**after second saved"));
    writeAlarmLines();
    finish(succeeded(r));
}

void NewEventSave::writeAlarmLines() const
{
    for (const Alarm& a : m_draft->alarms())
        writeStdoutLine(QStringLiteral("Alarm draft: ") + QString::number(a.relativeOffset.value_or(0)));
    for (const Alarm& a : m_event->alarms)
        writeStdoutLine(QStringLiteral("Alarm event: ") + QString::number(a.relativeOffset.value_or(0)));
}

void NewEventSave::finish(bool secondSaved)
{
    emit finished(secondSaved);
    // deleteLater defers deletion, so the emit above returns before the object goes away.
    deleteLater();
}
