#pragma once

#include "calendar/Event.h"

#include <QObject>
#include <QString>

class DraftEvent;

/// The save sequence of the new-event dialog, which closes at once while the event is saved
/// on the next turn of the event loop. Unless the event has attendees, the draft is saved a
/// second time `secondSaveDelayMs` later into the event as the store then holds it (with
/// span "this and future" for a repeating one) — but not when the stored item changed in
/// between, so an edit made meanwhile by another program is not overwritten. Diagnostic
/// lines ("first", "**after get", "**after second saved", "Alarm draft: ", "Alarm event: ")
/// go to standard output.
///
/// The sequence works on its own copy of the draft and deletes itself when it ends, so the
/// dialog may go away at once.
class NewEventSave : public QObject {
    Q_OBJECT
public:
    static constexpr int defaultSecondSaveDelayMs = 3000;

    /// Starts the sequence for a copy of `draft` (which needs its store).
    static NewEventSave* start(DraftEvent* draft, int secondSaveDelayMs = defaultSecondSaveDelayMs);

    /// The event being saved (valid until `finished`).
    EventPtr event() const { return m_event; }

signals:
    /// The first save ran; `error` is empty on success, else why it failed.
    void firstSaveDone(const QString& error);
    /// The sequence ended: `secondSaved` tells whether the second save ran and succeeded.
    void finished(bool secondSaved);

private:
    NewEventSave(DraftEvent* draft, int delayMs);
    void firstSave();
    void secondSave();
    void writeAlarmLines() const;
    void finish(bool secondSaved);

    DraftEvent* m_draft;
    EventPtr m_event;
    int m_delayMs;
};
