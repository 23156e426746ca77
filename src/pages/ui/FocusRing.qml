import QtQuick
import Quillora

// The visible keyboard focus of a control: a ring just outside the control while it has the
// active focus. Put it inside the control.
//     FocusRing { radius: height / 2 }
Rectangle {
    id: ring
    property Item control: parent
    anchors.fill: parent
    anchors.margins: -3
    visible: control && control.activeFocus
    color: "transparent"
    border.width: 2
    border.color: ActiveTheme.fontColor
    Accessible.ignored: true
}
