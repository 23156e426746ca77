import QtQuick
import QtQuick.Controls
import Quillora

// Asks before deleting: "DELETE" for a single event; "DELETE_ONLY_THIS" and "DELETE_ALL" for
// a repeating one; "CANCEL" (in the destructive red) does nothing. Escape or a tap outside cancels.
Popup {
    id: sheet
    property bool repeating: false
    // span 0: this event only, 1: this and the future events.
    signal deleteChosen(int span)

    readonly property color destructiveColor: ActiveTheme.backgroundFillColor.hslLightness < 0.5 ? "#ff6b61"
                                                                                                  : "#c62828"
    readonly property bool narrow: parent ? parent.width < 700 : true

    function choose(span) {
        sheet.close()
        sheet.deleteChosen(span)
    }

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    width: parent ? Math.min(parent.width - 24, 420) : 320
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: !parent ? 0 : narrow ? parent.height - height - 12 - RootSafeAreaInsets.bottom
                            : Math.round((parent.height - height) / 2)
    onOpened: firstChoice.forceActiveFocus(Qt.PopupFocusReason)

    Overlay.modal: Rectangle {
        color: "#40000000"
    }
    background: Rectangle {
        radius: 14
        color: ActiveTheme.backgroundFillColor
        border.width: 1
        border.color: ActiveTheme.lineColor
    }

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
    }

    contentItem: Column {
        width: sheet.width
        Text {
            objectName: "deleteMessage"
            width: parent.width
            padding: 14
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: sheet.repeating ? qsTrId("ARE_YOU_SURE_DELETE") + " " + qsTrId("REPEATING_EVENT")
                                  : qsTrId("ARE_YOU_SURE_DELETE")
            color: ActiveTheme.fontColor
            ScaledFont.size: 13
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        SheetButton {
            id: firstChoice
            objectName: "deleteThisButton"
            label: sheet.repeating ? qsTrId("DELETE_ONLY_THIS") : qsTrId("DELETE")
            onActivated: sheet.choose(0)
        }
        SheetButton {
            objectName: "deleteAllButton"
            visible: sheet.repeating
            label: qsTrId("DELETE_ALL")
            onActivated: sheet.choose(1)
        }
        SheetButton {
            objectName: "deleteCancelButton"
            label: qsTrId("CANCEL")
            textColor: sheet.destructiveColor
            onActivated: sheet.close()
        }
    }
}
