import QtQuick
import Quillora

// Root view: the welcome card, the access cards or the tab area.
Item {
    id: root
    Rectangle {
        anchors.fill: parent
        color: "black"
    }
    Text {
        anchors.centerIn: parent
        color: "white"
        text: qsTrId("WELCOME_TITLE")
    }
}
