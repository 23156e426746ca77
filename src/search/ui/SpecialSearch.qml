import QtQuick
import Quillora

// One ready-made search on the search tab: its label centred on a rounded plate in the day
// title colours. A tap, click, Enter, Space or a screen reader's press runs it.
//     SpecialSearch { label: qsTrId("PINK"); onActivated: … }
Item {
    id: button
    property string label
    signal activated()

    implicitHeight: text.implicitHeight + 16
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.focusable: true
    Accessible.onPressAction: button.activated()
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            event.accepted = true
            button.activated()
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 10
        antialiasing: true
        color: ActiveTheme.dayHeaderBackgroundColor
        opacity: tap.pressed ? 0.6 : 1
    }

    Text {
        id: text
        anchors.fill: parent
        anchors.margins: 8
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: button.label
        color: ActiveTheme.dayHeaderFontColor
        elide: Text.ElideRight
        ScaledFont.size: 17
        Accessible.ignored: true
    }

    TapHandler {
        id: tap
        onTapped: {
            button.forceActiveFocus(Qt.MouseFocusReason)
            button.activated()
        }
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    FocusRing {
        radius: 10
    }
}
