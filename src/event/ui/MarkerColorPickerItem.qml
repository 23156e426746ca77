import QtQuick
import Quillora

// One marker swatch, centred in its space: a filled circle, or for the no-colour marker an
// empty grey circle struck through. When selected the swatch shrinks inside an accent ring.
Item {
    id: swatch
    property color color: "transparent"
    property bool hasColor: true
    property bool selected: false
    property color ringColor: ActiveTheme.accentColor
    property color grayColor: "#8e8e93"

    readonly property real side: Math.min(width, height)
    readonly property real inset: selected ? 5 : 1

    Accessible.ignored: true

    Rectangle {
        objectName: "swatchFace"
        anchors.centerIn: parent
        width: swatch.side - 2 * swatch.inset
        height: width
        radius: width / 2
        antialiasing: true
        color: swatch.hasColor ? swatch.color : "transparent"
        border.width: swatch.hasColor ? 0 : 1
        border.color: swatch.grayColor
    }
    DiagonalLine {
        visible: !swatch.hasColor
        anchors.fill: parent
        anchors.margins: swatch.selected ? 4 : 0
        color: swatch.grayColor
    }
    Rectangle {
        objectName: "selectionRing"
        visible: swatch.selected
        anchors.centerIn: parent
        width: swatch.side - 2
        height: width
        radius: width / 2
        antialiasing: true
        color: "transparent"
        border.width: 1
        border.color: swatch.ringColor
    }
}
