import QtQuick
import QtQuick.Controls
import Quillora

// The attendees of a draft under the title "ATTENDEES": a field for an e-mail address (red
// while the typed text is no valid address; Return adds it), a button that opens the
// contact picker (`pickerRequested`), and one row per attendee with its address ("UNKNOWN"
// without one) and a minus button that removes it; swiping a row away removes it too.
//     AttendeesEditor { rules: section.rules; onPickerRequested: …; onBackRequested: … }
FocusScope {
    id: page
    objectName: "attendeesEditor"
    required property AttendeesEditorController rules
    readonly property string title: qsTrId("ATTENDEES")
    readonly property color errorColor: ActiveTheme.backgroundFillColor.hslLightness < 0.5 ? "#ff6b61" : "#d32f2f"
    signal pickerRequested()
    signal backRequested()

    RecurrencePageHeader {
        id: header
        width: parent.width
        title: page.title
        backText: qsTrId("SELECTION_BACK")
        onBack: page.backRequested()
    }

    Item {
        id: addRow
        anchors.top: header.bottom
        width: parent.width
        height: emailField.height + 24
        TextField {
            id: emailField
            objectName: "emailField"
            anchors.left: parent.left
            anchors.right: pickerButton.left
            anchors.leftMargin: 16
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            focus: true
            placeholderText: qsTrId("EMAIL")
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            text: page.rules.emailToAdd
            color: page.rules.emailError ? page.errorColor : ActiveTheme.fontColor
            placeholderTextColor: Qt.rgba(ActiveTheme.fontColor.r, ActiveTheme.fontColor.g, ActiveTheme.fontColor.b, 0.4)
            selectionColor: ActiveTheme.accentColor
            selectedTextColor: ActiveTheme.backgroundFillColor
            ScaledFont.size: 17
            Accessible.name: qsTrId("EMAIL")
            Accessible.description: page.rules.emailError ? qsTrId("EMAIL_NOT_VALID") : ""
            onTextEdited: page.rules.emailToAdd = text
            onAccepted: page.rules.add()
            background: Rectangle {
                implicitHeight: 40
                radius: 5
                color: ActiveTheme.backgroundFillColor
                border.width: 1
                border.color: page.rules.emailError ? page.errorColor
                                                    : Qt.rgba(ActiveTheme.lineColor.r, ActiveTheme.lineColor.g,
                                                              ActiveTheme.lineColor.b, 0.8)
            }
        }
        SymbolButton {
            id: pickerButton
            objectName: "contactPickerButton"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            symbol: "person.fill.badge.plus"
            iconSize: 30
            accessibleName: qsTrId("CONTACTS")
            onActivated: page.pickerRequested()
        }
    }

    ListView {
        id: list
        objectName: "attendeeList"
        anchors.top: addRow.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        model: page.rules.attendeeEmails
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        Accessible.role: Accessible.List
        Accessible.name: page.title
        delegate: Item {
            id: attendeeRow
            required property int index
            required property string modelData
            readonly property string label: modelData !== "" ? modelData : qsTrId("UNKNOWN")
            objectName: "attendee_" + index
            width: ListView.view.width
            height: 44
            Accessible.role: Accessible.StaticText
            Accessible.name: label
            // A row dragged to the leading side by a third of its width is removed on release.
            DragHandler {
                id: swipe
                target: null
                yAxis.enabled: false
                // How far the row was pulled to the leading side (the left, or the right in
                // right-to-left languages).
                readonly property real pull: Math.max(0, attendeeRow.LayoutMirroring.enabled ? translation.x
                                                                                           : -translation.x)
                onActiveChanged: if (!active && pull > attendeeRow.width / 3)
                                     page.rules.removeAt(attendeeRow.index)
            }
            Text {
                anchors.left: parent.left
                anchors.leftMargin: 16 - (swipe.active ? swipe.pull : 0)
                anchors.right: removeButton.left
                anchors.verticalCenter: parent.verticalCenter
                text: attendeeRow.label
                color: ActiveTheme.fontColor
                elide: Text.ElideMiddle
                ScaledFont.size: 13
            }
            SymbolButton {
                id: removeButton
                objectName: "removeAttendee"
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                symbol: "minus.circle"
                iconSize: 22
                accessibleName: qsTrId("REMOVE_ATTENDEE").arg(attendeeRow.label)
                onActivated: page.rules.removeAt(attendeeRow.index)
            }
            Rectangle {
                x: 16
                anchors.bottom: parent.bottom
                width: parent.width - 16
                height: 1
                color: ActiveTheme.lineColor
                opacity: 0.5
            }
        }
    }
}
