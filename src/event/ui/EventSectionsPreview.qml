import QtQuick
import QtQuick.Controls
import Quillora

// The recurrence row or the alert rows of a draft of `event`, on a form over the whole window,
// as the event editor shows them: for pictures and checks of these rows on their own. With
// `part` "recurrence", `present` opens the predefined choices, and with `frequency` 0 … 3 the
// full editor on that frequency. With `part` "attendees" it opens the attendee section, and
// with "contacts" the contact picker over it; with "location", the location editor opens.
Popup {
    id: preview
    property var event
    property string part: "recurrence"
    property int frequency: -1
    readonly property DraftEvent draft: DraftEvent {
        store: EventStoreSingleton
    }

    function present() {
        draft.initFromEvent(event)
        open()
        if (part === "attendees" || part === "contacts") {
            attendeesSheet.open()
            if (part === "contacts")
                attendeesSheet.openPicker()
            return
        }
        if (part === "location")
            locationRow.open()
        if (part !== "recurrence")
            return
        recurrenceRow.open()
        if (frequency >= 0) {
            recurrenceRow.openEditor()
            draft.draftRecurrenceRule.frequency = frequency
        }
    }

    AttendeesSheet {
        id: attendeesSheet
        draft: preview.draft
    }

    parent: Overlay.overlay
    width: parent ? parent.width : 390
    height: parent ? parent.height : 844
    padding: 0
    modal: true
    closePolicy: Popup.CloseOnEscape
    background: Rectangle {
        color: Qt.darker(ActiveTheme.backgroundFillColor, ActiveTheme.backgroundFillColor.hslLightness > 0.5 ? 1.04 : 0.8)
    }
    Component.onCompleted: {
        preview.contentItem.LayoutMirroring.enabled = Qt.binding(() => Qt.application.layoutDirection === Qt.RightToLeft)
        preview.contentItem.LayoutMirroring.childrenInherit = true
    }
    contentItem: Item {
        Text {
            id: title
            x: 16
            y: 16
            width: parent.width - 32
            text: preview.draft.title
            elide: Text.ElideRight
            color: ActiveTheme.fontColor
            font.bold: true
            ScaledFont.size: 20
        }
        RecurrenceFormGroup {
            anchors.top: title.bottom
            anchors.topMargin: 16
            x: 16
            width: Math.min(parent.width - 32, 600)
            padding: 4
            RecurrenceSection {
                id: recurrenceRow
                visible: preview.part === "recurrence"
                width: parent.width
                draftEvent: preview.draft
            }
            LocationRow {
                id: locationRow
                visible: preview.part === "location"
                width: parent.width
                location: preview.draft.location
                onEdited: text => preview.draft.location = text
            }
            Column {
                visible: preview.part === "alerts"
                width: parent.width
                Repeater {
                    model: 3
                    AlertSection {
                        required property int index
                        objectName: "alert" + index
                        width: parent.width
                        visible: index === 0 || preview.draft.alarmOffsets.length >= index
                        draftEvent: preview.draft
                        alertIndex: index
                    }
                }
            }
        }
    }
}
