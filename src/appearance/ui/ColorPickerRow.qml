import QtQuick
import Quillora

// A form row with a caption and the current colour; tapping it opens the picker below.
Column {
    id: row
    property string label
    property color color
    property bool expanded: false
    signal picked(color color)
    width: parent ? parent.width : 300

    Item {
        objectName: "header"
        width: parent.width
        height: 48
        Text {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: row.label
            color: "black"
            ScaledFont.size: 17
        }
        Rectangle {
            objectName: "swatch"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            height: 30
            radius: 15
            color: row.color
            border.width: 3
            border.color: "#d8d8dc"
        }
        TapHandler { onTapped: row.expanded = !row.expanded }
    }
    ColorPickerPanel {
        objectName: "picker"
        visible: row.expanded
        height: visible ? implicitHeight : 0
        x: 16
        width: parent.width - 32
        bottomPadding: 16
        color: row.color
        onPicked: c => row.picked(c)
    }
}
