import QtQuick
import QtQuick.Controls
import Quillora

// The sheet that shows a tapped event: "CLOSE", "EDIT" (only for events the store can write
// back; it opens the editor over the same draft), the summary, the invitation answers, and the delete
// button. It works on a draft of the event; closing saves the draft when the title or the
// task's tick changed. A save or delete that fails keeps the sheet open and says why in one
// line. A narrow window shows it as a full-height sheet, a wide one as a centred panel.
//     EventDialog { event: row.event }.open()
Popup {
    id: dialog

    // The stored event (an EventPtr from a list's `event` role).
    property var event
    // False hides "EDIT" (a presenter that shows events read-only).
    property bool editAvailable: true
    // The working draft, and the copy an editor's Cancel restores. Made as property values,
    // not children: children of a popup are handed to its content item, whose bindings may
    // run before later children exist.
    readonly property DraftEvent draft: DraftEvent {
        store: EventStoreSingleton
    }
    readonly property DraftEvent draftBeforeChanges: DraftEvent {
        store: EventStoreSingleton
    }
    readonly property ReminderCheckboxDraft taskCheckbox: ReminderCheckboxDraft {
        eventEditableObject: dialog.draft
    }
    // Why the last save or delete failed; empty when nothing failed.
    property string problem
    readonly property bool narrow: parent ? parent.width < 700 : true
    // The body size, 17 points scaled by the desktop's text scale.
    readonly property real fontSize: scaleProbe.ScaledFont.effectiveSize
    readonly property Text scaleProbe: Text {
        ScaledFont.size: 17
    }

    // The editor over the dialog's draft. Its Done saved the draft, so the copy that a later
    // Cancel restores becomes the saved state: a Cancel can never bring back older values
    // that the save on close would then write. Its Cancel restores the draft.
    function openEditor() {
        // Made in the overlay the dialog lives in: a popup needs an item of a window as parent.
        const editor = editorComponent.createObject(dialog.parent, { draft: dialog.draft, originalEvent: dialog.event,
                                                                     destroyWhenClosed: true })
        editor.done.connect(() => {
            dialog.draftBeforeChanges.copyValues(dialog.draft)
            editor.close()
        })
        editor.cancelled.connect(() => {
            editor.close()
            dialog.draft.copyValues(dialog.draftBeforeChanges)
        })
        editor.open()
        return editor
    }
    Component {
        id: editorComponent
        EventEditor {
            editType: "edit"
        }
    }
    // The event was deleted (span 0: this one, 1: also the future ones).
    signal deleted(int span)

    // Deletes with `span` and closes; a refusal keeps the sheet open with the reason.
    function deleteEvent(span) {
        const why = dialog.draft.removeEvent(dialog.event, span)
        if (why !== "") {
            dialog.problem = qsTrId("DELETE_FAILED %1").arg(why)
            return
        }
        dialog.savedOrGivenUp = true
        dialog.close()
        dialog.deleted(span)
    }

    // Set once closing needs no save: after a delete, after a save, or after a failed save
    // was shown (closing again leaves the change unsaved).
    property bool savedOrGivenUp: false

    // Saving on close. A failed save opens the sheet again with the reason.
    onClosed: {
        if (!savedOrGivenUp && dialog.draft.needsSaveOnClose(dialog.event)) {
            const why = dialog.draft.saveEvent(dialog.event, 0)
            if (why !== "") {
                dialog.problem = qsTrId("SAVE_FAILED %1").arg(why)
                dialog.savedOrGivenUp = true
                dialog.open()
                return
            }
        }
        dialog.savedOrGivenUp = true
        if (dialog.destroyWhenClosed)
            dialog.destroy()
    }
    // The presenter that made the sheet with createObject sets this so it cleans up after itself.
    property bool destroyWhenClosed: false

    Component.onCompleted: {
        // The overlay the sheet lives in is outside the diary's mirrored tree: a right-to-left
        // layout is set on the sheet's content itself.
        dialog.contentItem.LayoutMirroring.enabled = Qt.binding(() => Qt.application.layoutDirection === Qt.RightToLeft)
        dialog.contentItem.LayoutMirroring.childrenInherit = true
        dialog.draft.initFromEvent(dialog.event)
        dialog.draftBeforeChanges.initFromEvent(dialog.event)
        dialog.taskCheckbox.checked = dialog.draft.isChecked
    }


    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    readonly property real sheetTop: parent && narrow ? RootSafeAreaInsets.top + 8 : 0
    width: !parent ? 360 : narrow ? parent.width : Math.min(parent.width - 48, 560)
    height: !parent ? 640 : narrow ? parent.height - sheetTop
                                   : Math.min(parent.height - 96, bar.height + column.implicitHeight + 40)
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: !parent ? 0 : narrow ? sheetTop : Math.round((parent.height - height) / 2)

    Overlay.modal: Rectangle {
        color: "#59000000"
    }
    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 120 }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 100 }
    }
    background: Rectangle {
        radius: 14
        color: ActiveTheme.backgroundFillColor
        border.width: 1
        border.color: ActiveTheme.lineColor
        // A sheet from the bottom has square lower corners.
        Rectangle {
            visible: dialog.narrow
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 14
            color: parent.color
        }
    }

    // A text button of the top bar and of the invitation row. `current` draws it outlined and
    // not tappable (the answer already given).
    component TextButton: Item {
        id: button
        property string label
        property bool current: false
        signal activated()
        implicitWidth: labelText.implicitWidth + (current ? 16 : 20)
        implicitHeight: Math.max(44, labelText.implicitHeight + 16)
        activeFocusOnTab: !current
        Accessible.role: Accessible.Button
        Accessible.name: label
        Accessible.checkable: current
        Accessible.checked: current
        Accessible.onPressAction: if (!current) button.activated()
        Keys.onPressed: event => {
            if (!button.current && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                                    || event.key === Qt.Key_Space)) {
                event.accepted = true
                button.activated()
            }
        }
        Rectangle {
            anchors.centerIn: parent
            width: labelText.implicitWidth + 16
            height: labelText.implicitHeight + 16
            radius: 10
            // A faint fill marks a button even where the accent colour is the text colour.
            color: button.current ? "transparent"
                                  : Qt.rgba(ActiveTheme.fontColor.r, ActiveTheme.fontColor.g, ActiveTheme.fontColor.b,
                                            hoverArea.hovered ? 0.14 : 0.08)
            border.width: button.current ? 2 : 0
            border.color: ActiveTheme.fontColor
        }
        Text {
            id: labelText
            anchors.centerIn: parent
            text: button.label
            color: button.current ? ActiveTheme.fontColor : ActiveTheme.accentColor
            opacity: tap.pressed ? 0.5 : 1
            font.family: "Noto Sans"
            font.pixelSize: dialog.fontSize
            Accessible.ignored: true
        }
        TapHandler {
            id: tap
            enabled: !button.current
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onTapped: button.activated()
        }
        HoverHandler {
            id: hoverArea
            enabled: !button.current
            cursorShape: Qt.PointingHandCursor
        }
        FocusRing {
            anchors.margins: 2
            radius: 8
        }
    }

    contentItem: Item {
        Accessible.role: Accessible.Dialog
        Accessible.name: dialog.draft.title

        Item {
            id: bar
            width: parent.width
            height: 52
            TextButton {
                objectName: "closeButton"
                anchors.left: parent.left
                anchors.leftMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                label: qsTrId("CLOSE")
                onActivated: dialog.close()
            }
            TextButton {
                objectName: "editButton"
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                visible: dialog.editAvailable && !dialog.draft.isReadOnly
                label: qsTrId("EDIT")
                onActivated: dialog.openEditor()
            }
        }

        Flickable {
            id: flick
            objectName: "summaryFlickable"
            anchors.top: bar.bottom
            anchors.bottom: problemLine.visible ? problemLine.top : parent.bottom
            width: parent.width
            clip: true
            contentWidth: width
            contentHeight: column.implicitHeight + 24
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: column
                x: 16
                width: flick.width - 32
                spacing: 18

                EventSummary {
                    id: summary
                    width: parent.width
                    draft: dialog.draft
                    checkbox: dialog.taskCheckbox
                    fontSize: dialog.fontSize
                    onDeleteRequested: deleteSheet.open()
                }

                // The invitation answers, when the user is invited by someone else.
                Row {
                    id: answers
                    objectName: "invitationAnswers"
                    // Read again when the draft is filled, and after each answer.
                    readonly property int currentStatus: {
                        void dialog.draft.refreshCount
                        void dialog.draft.attendeeRows
                        return dialog.draft.currentUserStatus()
                    }
                    visible: {
                        void dialog.draft.refreshCount
                        void dialog.draft.attendeeRows
                        void dialog.draft.hasOrganizer
                        return dialog.draft.canRespond()
                    }
                    width: parent.width
                    readonly property real gap: Math.max(0, (width - accept.width - maybe.width - decline.width) / 4)
                    spacing: gap
                    leftPadding: gap

                    function answer(status) {
                        const why = dialog.draft.respondToInvitation(dialog.event, status)
                        dialog.problem = why === "" ? "" : qsTrId("ANSWER_FAILED %1").arg(why)
                    }

                    TextButton {
                        id: accept
                        objectName: "acceptButton"
                        label: qsTrId("ACCEPT")
                        current: answers.currentStatus === 2
                        onActivated: answers.answer(2)
                    }
                    TextButton {
                        id: maybe
                        objectName: "maybeButton"
                        label: qsTrId("MAYBE")
                        current: answers.currentStatus === 4
                        onActivated: answers.answer(4)
                    }
                    TextButton {
                        id: decline
                        objectName: "declineButton"
                        label: qsTrId("DECLINE")
                        current: answers.currentStatus === 3
                        onActivated: answers.answer(3)
                    }
                }
            }
        }

        // Why the last save or delete did not happen, in one line.
        Text {
            id: problemLine
            objectName: "problemLine"
            visible: dialog.problem !== ""
            anchors.bottom: parent.bottom
            width: parent.width
            padding: 10
            text: dialog.problem
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            color: ActiveTheme.backgroundFillColor.hslLightness < 0.5 ? "#ff6b61" : "#c62828"
            font.family: "Noto Sans"
            font.pixelSize: Math.round(dialog.fontSize * 0.8)
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
    }

    EventDeleteSheet {
        id: deleteSheet
        objectName: "deleteSheet"
        repeating: dialog.draft.hasRecurrenceRules
        onDeleteChosen: span => dialog.deleteEvent(span)
    }
}
