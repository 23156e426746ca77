#pragma once

#include "event/AttendeesEditorController.h"
#include "event/DraftEvent.h"
#include "event/DraftRecurrenceRule.h"
#include "event/EventEditorController.h"
#include "event/ReminderCheckboxDraft.h"

#include <QtQml/qqmlregistration.h>

/// The working copy of an event, made by the dialogs: `DraftEvent { store: EventStoreSingleton }`.
struct DraftEventForeign {
    Q_GADGET
    QML_FOREIGN(DraftEvent)
    QML_NAMED_ELEMENT(DraftEvent)
};

/// The task check box's state, bound to a draft.
struct ReminderCheckboxDraftForeign {
    Q_GADGET
    QML_FOREIGN(ReminderCheckboxDraft)
    QML_NAMED_ELEMENT(ReminderCheckboxDraft)
};

/// The event editor's rules over its draft: `EventEditorController { draft: editor.draft }`.
struct EventEditorControllerForeign {
    Q_GADGET
    QML_FOREIGN(EventEditorController)
    QML_NAMED_ELEMENT(EventEditorController)
};

/// The attendee section's rules over its draft: `AttendeesEditorController { draft: section.draft }`.
struct AttendeesEditorControllerForeign {
    Q_GADGET
    QML_FOREIGN(AttendeesEditorController)
    QML_NAMED_ELEMENT(AttendeesEditorController)
};

/// The recurrence rule draft as a value (`draft.draftRecurrenceRule.interval`).
struct DraftRecurrenceRuleForeign {
    Q_GADGET
    QML_FOREIGN(DraftRecurrenceRule)
    QML_VALUE_TYPE(draftRecurrenceRule)
};

/// `MonthRecurrenceMode.daysOfMonth` and `.daysOfWeek` as constants (lower-case enumeration
/// cases are not looked up by QML).
class MonthRecurrenceModeValues : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(MonthRecurrenceMode)
    QML_SINGLETON
    Q_PROPERTY(int daysOfMonth READ daysOfMonth CONSTANT)
    Q_PROPERTY(int daysOfWeek READ daysOfWeek CONSTANT)
public:
    using QObject::QObject;
    static int daysOfMonth() { return MonthRecurrenceMode::daysOfMonth; }
    static int daysOfWeek() { return MonthRecurrenceMode::daysOfWeek; }
};
