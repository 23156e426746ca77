import QtQuick
import QtQuick.Controls
import Quillora

// The events/tasks filter sheet: a modal card with a title, a message and the choices
// "EVENTS", "TASKS", "BOTH" and "CANCEL" (in red). Every choice closes the sheet; Escape or a
// tap outside it cancels. Works by touch, mouse and keyboard (Tab or the arrow keys move,
// Enter, Return or Space choose). Themed with the page's colours; at the bottom of a narrow
// window, in the middle of a wide one.
//     FilterSheet { onChosen: filter => GlobalProperties.eventFilter = filter }
Popup {
    id: sheet
    signal chosen(int filter)
    // Opened from the keyboard: the first choice takes the focus (and shows its focus ring).
    property bool openedByKeyboard: false

    readonly property color sheetColor: ActiveTheme.backgroundFillColor
    readonly property bool darkSheet: sheetColor.hslLightness < 0.5
    readonly property color destructiveColor: darkSheet ? "#ff6b61" : "#c62828"
    readonly property bool narrow: parent ? parent.width < 700 : true

    function choose(filter) {
        sheet.close()
        sheet.chosen(filter)
    }

    parent: Overlay.overlay
    modal: true
    dim: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    width: parent ? Math.min(parent.width - 24, 420) : 320
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: !parent ? 0 : narrow ? parent.height - height - 12 - RootSafeAreaInsets.bottom
                            : Math.round((parent.height - height) / 2)

    onOpened: {
        if (openedByKeyboard)
            eventsButton.forceActiveFocus(Qt.TabFocusReason)
        else
            choices.forceActiveFocus(Qt.PopupFocusReason)
    }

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
        color: sheet.sheetColor
        border.width: 1
        border.color: ActiveTheme.lineColor
    }

    // One choice: a full-width row with a hairline above it.
    component SheetButton: Item {
        id: choice
        property string label
        property color textColor: ActiveTheme.fontColor
        signal activated()
        width: parent ? parent.width : 0
        implicitHeight: 50
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: label
        Accessible.focusable: true
        Accessible.onPressAction: choice.activated()
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                event.accepted = true
                choice.activated()
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            color: ActiveTheme.lineColor
        }
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 1
            color: ActiveTheme.fontColor
            opacity: tap.pressed ? 0.16 : hover.hovered || choice.activeFocus ? 0.08 : 0
        }
        Text {
            anchors.centerIn: parent
            text: choice.label
            color: choice.textColor
            ScaledFont.size: 17
            Accessible.ignored: true
        }
        TapHandler {
            id: tap
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onTapped: choice.activated()
        }
        HoverHandler {
            id: hover
            cursorShape: Qt.PointingHandCursor
        }
        FocusRing {
            anchors.margins: 2
            radius: 8
        }
    }

    contentItem: Column {
        id: choices
        width: sheet.width
        // Opened by touch or mouse, no choice has the focus until a key asks for one.
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Down || event.key === Qt.Key_Tab) {
                event.accepted = true
                eventsButton.forceActiveFocus(Qt.TabFocusReason)
            } else if (event.key === Qt.Key_Up || event.key === Qt.Key_Backtab) {
                event.accepted = true
                cancelButton.forceActiveFocus(Qt.BacktabFocusReason)
            }
        }
        Column {
            width: parent.width
            topPadding: 16
            bottomPadding: 14
            leftPadding: 16
            rightPadding: 16
            spacing: 4
            Text {
                objectName: "filterSheetTitle"
                width: parent.width - 32
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTrId("FILTER_TITLE")
                color: ActiveTheme.fontColor
                font.weight: Font.DemiBold
                ScaledFont.size: 15
                ScaledFont.weight: Font.DemiBold
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                width: parent.width - 32
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTrId("FILTER_SUB_TITLE")
                color: ActiveTheme.fontColor
                opacity: 0.75
                ScaledFont.size: 13
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        SheetButton {
            id: eventsButton
            objectName: "filterEvents"
            label: qsTrId("EVENTS")
            KeyNavigation.down: tasksButton
            KeyNavigation.up: cancelButton
            onActivated: sheet.choose(EventFilter.events)
        }
        SheetButton {
            id: tasksButton
            objectName: "filterTasks"
            label: qsTrId("TASKS")
            KeyNavigation.down: bothButton
            KeyNavigation.up: eventsButton
            onActivated: sheet.choose(EventFilter.tasks)
        }
        SheetButton {
            id: bothButton
            objectName: "filterBoth"
            label: qsTrId("BOTH")
            KeyNavigation.down: cancelButton
            KeyNavigation.up: tasksButton
            onActivated: sheet.choose(EventFilter.both)
        }
        SheetButton {
            id: cancelButton
            objectName: "filterCancel"
            label: qsTrId("CANCEL")
            textColor: sheet.destructiveColor
            KeyNavigation.down: eventsButton
            KeyNavigation.up: bothButton
            onActivated: sheet.close()
        }
    }
}
