import QtQuick
import Quillora

// One full-width choice of an action sheet: a line above, the label centred, a faint fill
// while pressed, hovered or focused. Tap, click, Space, Enter or Return choose it.
Item {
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
