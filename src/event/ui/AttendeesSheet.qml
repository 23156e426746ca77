import QtQuick
import QtQuick.Controls
import Quillora

// The attendee section of the editor over the window: the attendees editor, and on top of
// it the contact picker. When the picker goes away, the address picked there is added.
// Escape goes back one page.
//     AttendeesSheet { id: attendees; draft: editor.draft }  …  attendees.open()
Popup {
    id: sheet
    objectName: "attendeesSheet"
    property DraftEvent draft
    readonly property alias rules: rules
    readonly property Item currentPage: stack.currentItem

    function openPicker() {
        rules.pickerOpened()
        stack.push(pickerPage, {}, StackView.Immediate)
    }
    function closePicker() {
        if (stack.depth < 2)
            return
        const picked = stack.currentItem.selectedEmail
        stack.pop(StackView.Immediate)
        rules.pickerClosed(picked)
    }

    AttendeesEditorController {
        id: rules
        draft: sheet.draft
    }
    ContactFoldersSheet {
        id: foldersSheet
    }

    parent: Overlay.overlay
    readonly property bool narrow: parent ? parent.width < 700 : true
    width: !parent ? 390 : narrow ? parent.width : Math.min(parent.width - 48, 560)
    height: !parent ? 700 : narrow ? parent.height : Math.min(parent.height - 64, 900)
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    Overlay.modal: Rectangle {
        color: "#59000000"
    }
    background: Rectangle {
        radius: sheet.narrow ? 0 : 14
        color: ActiveTheme.backgroundFillColor
        border.width: sheet.narrow ? 0 : 1
        border.color: ActiveTheme.lineColor
    }
    onAboutToShow: {
        stack.clear()
        stack.push(editorPage, {}, StackView.Immediate)
    }
    Component.onCompleted: {
        sheet.contentItem.LayoutMirroring.enabled = Qt.binding(() => Qt.application.layoutDirection === Qt.RightToLeft)
        sheet.contentItem.LayoutMirroring.childrenInherit = true
    }
    contentItem: StackView {
        id: stack
        clip: true
        focus: true
        Keys.onEscapePressed: event => {
            event.accepted = true
            if (stack.depth > 1)
                sheet.closePicker()
            else
                sheet.close()
        }
    }

    Component {
        id: editorPage
        AttendeesEditor {
            rules: sheet.rules
            onPickerRequested: sheet.openPicker()
            onBackRequested: sheet.close()
        }
    }
    Component {
        id: pickerPage
        ContactPicker {
            onCloseRequested: sheet.closePicker()
            onSettingsRequested: foldersSheet.open()
        }
    }
}
