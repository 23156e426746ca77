import QtQuick
import QtQuick.Controls
import Quillora

// A sheet over the window to create a calendar on this computer (name and colour) or to
// change one: rename it, change its colour, or delete it after a confirmation that names how
// many events go with it. A refused name keeps the sheet open with the reason.
Popup {
    id: sheet
    objectName: "calendarSheet"
    required property CalendarSettingsController controller
    property string calendarIdentifier
    property int eventCount: 0
    property string error
    property color chosenColor: palette12[0]
    readonly property bool isNew: calendarIdentifier === ""
    readonly property SettingsColors colors: SettingsColors {}
    readonly property var palette12: ["#3a7bd5", "#34c759", "#ff9500", "#ff3b30", "#af52de", "#5ac8fa",
                                      "#ffcc00", "#ff2d55", "#8e8e93", "#a2845e", "#30b0c7", "#5856d6"]

    parent: Overlay.overlay
    modal: true
    focus: true
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 32 : 360, 420)
    padding: 16
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Rectangle { radius: 14; color: sheet.colors.cellBackground }

    function openForNew() {
        calendarIdentifier = ""
        nameField.text = ""
        chosenColor = palette12[0]
        error = ""
        open()
        nameField.forceActiveFocus()
    }
    function openFor(calendar) {
        calendarIdentifier = calendar.calendarIdentifier
        nameField.text = calendar.title
        chosenColor = calendar.color
        eventCount = calendar.eventCount
        error = ""
        open()
        nameField.forceActiveFocus()
    }
    function save() {
        if (isNew) {
            error = controller.createCalendar(nameField.text, chosenColor)
        } else {
            error = controller.renameCalendar(calendarIdentifier, nameField.text)
            if (error === "")
                error = controller.recolorCalendar(calendarIdentifier, chosenColor)
        }
        if (error === "")
            close()
    }

    contentItem: Column {
        spacing: 14
        Text {
            width: sheet.availableWidth
            text: sheet.isNew ? qsTrId("NEW_CALENDAR") : qsTrId("EDIT_CALENDAR")
            font.weight: Font.DemiBold
            ScaledFont.size: 17
            ScaledFont.weight: Font.DemiBold
            color: sheet.colors.label
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        TextField {
            id: nameField
            objectName: "calendarNameField"
            width: sheet.availableWidth
            placeholderText: qsTrId("CALENDAR_NAME")
            Accessible.name: qsTrId("CALENDAR_NAME")
            onAccepted: sheet.save()
            onTextEdited: sheet.error = ""
        }
        Grid {
            id: swatches
            objectName: "calendarColors"
            columns: 6
            spacing: 10
            anchors.horizontalCenter: parent.horizontalCenter
            Repeater {
                model: sheet.palette12
                delegate: Rectangle {
                    required property int index
                    required property string modelData
                    readonly property bool chosen: Qt.colorEqual(sheet.chosenColor, modelData)
                    objectName: "calendarColor_" + index
                    width: 36
                    height: 36
                    radius: 18
                    color: modelData
                    border.width: chosen ? 3 : 0
                    border.color: sheet.colors.label
                    activeFocusOnTab: true
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: qsTrId("CALENDAR_COLOR") + " " + (index + 1)
                    Accessible.checkable: true
                    Accessible.checked: chosen
                    Accessible.onPressAction: sheet.chosenColor = modelData
                    Keys.onSpacePressed: sheet.chosenColor = modelData
                    // Takes the press for itself, so the tap does not also reach a row
                    // of the form under the sheet.
                    TapHandler {
                        gesturePolicy: TapHandler.ReleaseWithinBounds
                        onTapped: sheet.chosenColor = parent.modelData
                    }
                    FocusRing { radius: width / 2; border.color: sheet.colors.accent }
                }
            }
        }
        Text {
            objectName: "calendarError"
            visible: sheet.error !== ""
            width: sheet.availableWidth
            text: sheet.error
            wrapMode: Text.Wrap
            color: sheet.colors.destructive
            ScaledFont.size: 15
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            Button {
                objectName: "calendarCancel"
                text: qsTrId("CANCEL")
                Accessible.name: text
                onClicked: sheet.close()
            }
            Button {
                objectName: "calendarSave"
                text: qsTrId("SAVE")
                highlighted: true
                Accessible.name: text
                onClicked: sheet.save()
            }
        }
        Button {
            objectName: "calendarDelete"
            visible: !sheet.isNew
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("DELETE_CALENDAR")
            palette.buttonText: sheet.colors.destructive
            Accessible.name: text
            onClicked: {
                sheet.eventCount = sheet.controller.eventCount(sheet.calendarIdentifier)
                confirm.open()
            }
        }
    }

    Popup {
        id: confirm
        objectName: "deleteConfirmation"
        parent: Overlay.overlay
        modal: true
        focus: true
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 48 : 320, 380)
        padding: 16
        background: Rectangle { radius: 14; color: sheet.colors.cellBackground }
        contentItem: Column {
            spacing: 14
            Text {
                objectName: "deleteQuestion"
                width: confirm.availableWidth
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("DELETE_CALENDAR_QUESTION", sheet.eventCount).arg(nameField.text)
                color: sheet.colors.label
                ScaledFont.size: 17
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                Button {
                    objectName: "deleteCancel"
                    text: qsTrId("CANCEL")
                    Accessible.name: text
                    onClicked: confirm.close()
                }
                Button {
                    objectName: "deleteConfirm"
                    text: qsTrId("DELETE")
                    palette.buttonText: sheet.colors.destructive
                    Accessible.name: text
                    onClicked: {
                        sheet.error = sheet.controller.deleteCalendar(sheet.calendarIdentifier)
                        confirm.close()
                        if (sheet.error === "")
                            sheet.close()
                    }
                }
            }
        }
    }
}
