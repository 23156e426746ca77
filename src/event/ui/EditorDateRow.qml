import QtQuick
import QtQuick.Controls
import Quillora

// One date row of the event editor. Compact: the label, then the date and (unless `dateOnly`)
// the time as buttons that open the month picker or the time picker. Inline (large text):
// the label and the whole date as text, which opens the pickers under the row when tapped.
// `invalid` marks an end before its start: a red label and a red outline.
//     EditorDateRow { label: qsTrId("STARTS"); date: draft.startDate; onPicked: d => … }
Column {
    id: row
    property string label
    property date date
    property bool dateOnly: false
    property bool inlineStyle: false
    // Inline: the pickers are shown under the row.
    property bool open: false
    property bool invalid: false
    // Inline: the date text is struck through (an end before its start).
    property bool struck: false
    property real fontSize: 17
    signal picked(date date)
    // Inline: the row was tapped.
    signal toggled()

    readonly property color labelColor: invalid ? "#e53935" : ActiveTheme.fontColor
    readonly property color capsuleColor: Qt.rgba(ActiveTheme.fontColor.r, ActiveTheme.fontColor.g,
                                                  ActiveTheme.fontColor.b, 0.08)

    function pickDay(day) {
        row.picked(DatePickerRules.withDay(row.date, day))
    }
    function pickTime(minutes) {
        row.picked(DatePickerRules.withTime(row.date, minutes))
    }

    width: parent ? parent.width : 300

    // A date or time of the compact row: a capsule that opens its picker.
    component Capsule: Item {
        id: capsule
        property string text
        property string accessibleName
        signal activated()
        implicitWidth: capsuleText.implicitWidth + 20
        implicitHeight: Math.max(34, capsuleText.implicitHeight + 10)
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: accessibleName + " " + text
        Accessible.onPressAction: capsule.activated()
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                event.accepted = true
                capsule.activated()
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: row.capsuleColor
        }
        Text {
            id: capsuleText
            anchors.centerIn: parent
            text: capsule.text
            color: ActiveTheme.fontColor
            font.pixelSize: row.fontSize
        }
        TapHandler {
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onTapped: capsule.activated()
        }
        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
        FocusRing {
            radius: 10
        }
    }

    // The pickers of the compact row, over the window.
    component PickerPopup: Popup {
        parent: Overlay.overlay
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0
        padding: 12
        Overlay.modal: Rectangle {
            color: "#30000000"
        }
        background: Rectangle {
            radius: 14
            color: ActiveTheme.backgroundFillColor
            border.width: 1
            border.color: ActiveTheme.lineColor
        }
    }

    // Compact.
    Item {
        visible: !row.inlineStyle
        width: parent.width
        height: visible ? Math.max(44, compactLabel.implicitHeight + 12) : 0
        Text {
            id: compactLabel
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: row.label
            color: row.labelColor
            font.pixelSize: row.fontSize
        }
        Row {
            id: capsules
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Capsule {
                objectName: "dateButton"
                text: DatePickerRules.shortDate(row.date)
                accessibleName: row.label
                onActivated: datePopup.open()
            }
            Capsule {
                objectName: "timeButton"
                visible: !row.dateOnly
                text: DatePickerRules.shortTime(row.date)
                accessibleName: row.label
                onActivated: timePopup.open()
            }
        }
        Rectangle {
            objectName: "invalidOutline"
            anchors.fill: capsules
            anchors.margins: -3
            radius: 8
            color: "transparent"
            border.width: 1
            border.color: row.invalid ? "#e53935" : "transparent"
        }
    }

    // Inline.
    Item {
        id: inlineRow
        objectName: "inlineRow"
        visible: row.inlineStyle
        width: parent.width
        height: visible ? inlineColumn.implicitHeight + 14 : 0
        activeFocusOnTab: visible
        Accessible.role: Accessible.Button
        Accessible.name: row.label + " " + inlineText.text
        Accessible.onPressAction: row.toggled()
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                event.accepted = true
                row.toggled()
            }
        }
        Column {
            id: inlineColumn
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            Text {
                text: row.label
                color: row.labelColor
                font.pixelSize: row.fontSize
            }
            Text {
                id: inlineText
                objectName: "inlineDateText"
                width: parent.width
                wrapMode: Text.Wrap
                text: DatePickerRules.rowText(row.date, row.dateOnly)
                color: row.open ? ActiveTheme.accentColor : ActiveTheme.fontColor
                font.pixelSize: row.fontSize
                font.strikeout: row.struck
            }
        }
        TapHandler {
            onTapped: row.toggled()
        }
        FocusRing {
            radius: 6
        }
    }

    Loader {
        active: row.inlineStyle && row.open
        visible: active
        width: parent.width
        sourceComponent: Column {
            width: parent ? parent.width : 0
            spacing: 8
            DatePicker {
                objectName: "inlineDatePicker"
                width: Math.min(parent.width, 7 * 56)
                anchors.horizontalCenter: parent.horizontalCenter
                date: row.date
                invalid: row.invalid
                onPicked: day => row.pickDay(day)
            }
            TimePicker {
                objectName: "inlineTimePicker"
                visible: !row.dateOnly
                anchors.horizontalCenter: parent.horizontalCenter
                minutes: row.date.getHours() * 60 + row.date.getMinutes()
                onPicked: m => row.pickTime(m)
            }
        }
    }

    // The pickers are made when their popup opens: most edits never open them.
    PickerPopup {
        id: datePopup
        objectName: "datePopup"
        width: Math.min(parent ? parent.width - 24 : 340, 360)
        onOpened: dateLoader.item.forceActiveFocus(Qt.PopupFocusReason)
        contentItem: Loader {
            id: dateLoader
            active: datePopup.visible
            sourceComponent: DatePicker {
                objectName: "datePicker"
                date: row.date
                invalid: row.invalid
                onPicked: day => {
                    row.pickDay(day)
                    datePopup.close()
                }
            }
        }
    }
    PickerPopup {
        id: timePopup
        objectName: "timePopup"
        width: 260
        onOpened: timeLoader.item.forceActiveFocus(Qt.PopupFocusReason)
        contentItem: Loader {
            id: timeLoader
            active: timePopup.visible
            sourceComponent: TimePicker {
                objectName: "timePicker"
                minutes: row.date.getHours() * 60 + row.date.getMinutes()
                onPicked: m => row.pickTime(m)
            }
        }
    }
}
