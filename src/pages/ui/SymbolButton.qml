import QtQuick
import Quillora

// A button showing one platform symbol, for touch, mouse and keyboard: a tap or click, Enter,
// Return or Space, or the screen reader's press action emits `activated`, saying whether a key
// did it. The touch target is larger than the icon.
//     SymbolButton { symbol: "plus"; accessibleName: qsTrId("NEW_EVENT"); onActivated: … }
Item {
    id: button
    property string symbol
    property real iconSize: 17
    property color color: ActiveTheme.accentColor
    property string accessibleName
    property string accessibleDescription
    readonly property bool pressed: tap.pressed
    signal activated(bool byKeyboard)

    implicitWidth: Math.max(30, iconSize + 10)
    implicitHeight: Math.max(30, iconSize + 10)
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.description: accessibleDescription
    Accessible.focusable: true
    // A screen reader user works like a keyboard user: the focus should follow.
    Accessible.onPressAction: button.activated(true)
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            event.accepted = true
            button.activated(true)
        }
    }

    SymbolIcon {
        anchors.centerIn: parent
        name: button.symbol
        size: button.iconSize
        color: button.color
        opacity: button.pressed ? 0.4 : 1
        Accessible.ignored: true
    }
    TapHandler {
        id: tap
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: button.activated(false)
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
    FocusRing {
        radius: 6
    }
}
