import QtQuick
import QtQuick.Window
import Quillora

Window {
    id: window
    width: 1024
    height: 768
    visible: true
    color: "black"
    title: qsTrId("APP_NAME")

    MainView {
        anchors.fill: parent
        // Right-to-left languages mirror every layout below; pages that must keep a
        // left-to-right arrangement (the spread's pictures) switch it off for themselves.
        LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true
    }
}
