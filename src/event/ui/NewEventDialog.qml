import QtQuick
import QtQuick.Controls
import Quillora

// The editor for a new event on `date`, opened by a day's plus button. "ADD" saves the draft
// as a new event (with the default alerts of the settings) and closes once the first save
// worked; a failed save keeps the form as typed and says why. "CANCEL" closes.
//     NewEventDialog { date: day; destroyWhenClosed: true }.open()
EventEditor {
    id: dialog
    property date date
    property bool saving: false

    editType: "new"
    draft: DraftEvent {
        store: EventStoreSingleton
    }

    Component.onCompleted: {
        dialog.draft.initForNewEvent(dialog.date)
        dialog.rules.customRecurrenceSelected = dialog.draft.hasCustomRecurrence()
    }
    onCancelled: dialog.close()
    onAddRequested: {
        if (dialog.saving)
            return
        const run = dialog.draft.saveAsNewEvent()
        if (!run) {
            dialog.showResult(qsTrId("NO_CALENDAR_STORE"))
            return
        }
        dialog.saving = true
        run.firstSaveDone.connect(why => {
            dialog.saving = false
            dialog.showResult(why)
            if (why === "")
                dialog.close()
        })
    }
}
