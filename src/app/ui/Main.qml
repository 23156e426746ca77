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
    }
}
