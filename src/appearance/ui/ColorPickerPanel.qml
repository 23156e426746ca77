import QtQuick
import QtQuick.Controls
import Quillora

// An opaque colour picker for touch and pointer: a palette of swatches, a saturation /
// brightness field with a hue strip, and a hex field. `picked` fires for every choice the
// user makes; setting `color` from outside only moves the markers.
Column {
    id: panel
    property color color: "white"
    signal picked(color color)
    spacing: 12

    // The hue survives greys (whose hue is undefined) so the strip does not jump.
    property real hue: 0
    readonly property real saturation: panel.color.hsvSaturation
    readonly property real brightness: panel.color.hsvValue
    onColorChanged: if (panel.color.hsvHue >= 0 && panel.color.hsvSaturation > 0) hue = panel.color.hsvHue
    Component.onCompleted: if (panel.color.hsvHue >= 0) hue = panel.color.hsvHue

    function choose(c) {
        panel.picked(Qt.rgba(c.r, c.g, c.b, 1))
    }

    // Palette: twelve hues in six shades, and a row of greys.
    Grid {
        id: swatchGrid
        objectName: "palette"
        columns: 12
        width: parent.width
        readonly property real cell: width / 12
        Repeater {
            model: 84
            delegate: Rectangle {
                required property int index
                readonly property int rowIndex: Math.floor(index / 12)
                readonly property int column: index % 12
                readonly property var shades: [[0.25, 1], [0.5, 1], [0.75, 1], [1, 1], [1, 0.72], [1, 0.45]]
                objectName: "swatch" + index
                width: swatchGrid.cell
                height: swatchGrid.cell
                color: rowIndex === 6 ? Qt.hsva(0, 0, 1 - column / 11, 1)
                                      : Qt.hsva(column / 12, shades[rowIndex][0], shades[rowIndex][1], 1)
                border.width: color.toString() === panel.color.toString() ? 3 : 0
                border.color: panel.brightness > 0.5 ? "black" : "white"
                TapHandler { onTapped: panel.choose(parent.color) }
            }
        }
    }

    // Saturation (left to right) and brightness (bottom to top) at the current hue.
    Rectangle {
        id: field
        objectName: "saturationBrightnessField"
        width: parent.width
        height: 150
        radius: 8
        color: Qt.hsva(panel.hue, 1, 1, 1)
        Rectangle {
            anchors.fill: parent
            radius: 8
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "white" }
                GradientStop { position: 1; color: "transparent" }
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: 8
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: "black" }
            }
        }
        Rectangle {
            width: 22
            height: 22
            radius: 11
            x: panel.saturation * field.width - width / 2
            y: (1 - panel.brightness) * field.height - height / 2
            color: "transparent"
            border.width: 3
            border.color: panel.brightness > 0.5 ? "black" : "white"
        }
        MouseArea {
            anchors.fill: parent
            preventStealing: true
            function pick(mouse) {
                const s = Math.max(0, Math.min(1, mouse.x / width))
                const v = Math.max(0, Math.min(1, 1 - mouse.y / height))
                panel.choose(Qt.hsva(panel.hue, s, v, 1))
            }
            onPressed: mouse => pick(mouse)
            onPositionChanged: mouse => pick(mouse)
        }
    }

    Rectangle {
        id: hueStrip
        objectName: "hueStrip"
        width: parent.width
        height: 30
        radius: 15
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0 / 6; color: "#ff0000" }
            GradientStop { position: 1 / 6; color: "#ffff00" }
            GradientStop { position: 2 / 6; color: "#00ff00" }
            GradientStop { position: 3 / 6; color: "#00ffff" }
            GradientStop { position: 4 / 6; color: "#0000ff" }
            GradientStop { position: 5 / 6; color: "#ff00ff" }
            GradientStop { position: 6 / 6; color: "#ff0000" }
        }
        Rectangle {
            width: 26
            height: 26
            radius: 13
            y: 2
            x: panel.hue * hueStrip.width - width / 2
            color: Qt.hsva(panel.hue, 1, 1, 1)
            border.width: 3
            border.color: "white"
        }
        MouseArea {
            anchors.fill: parent
            preventStealing: true
            function pick(mouse) {
                panel.hue = Math.max(0, Math.min(0.9999, mouse.x / width))
                // A grey gets full saturation so that moving the hue shows a colour.
                const s = panel.saturation > 0 ? panel.saturation : 1
                const v = panel.brightness > 0 ? panel.brightness : 1
                panel.choose(Qt.hsva(panel.hue, s, v, 1))
            }
            onPressed: mouse => pick(mouse)
            onPositionChanged: mouse => pick(mouse)
        }
    }

    Row {
        spacing: 8
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("HEX_COLOR")
            color: "#3c3c43"
            ScaledFont.size: 15
        }
        TextField {
            id: hex
            objectName: "hexField"
            width: 120
            text: panel.color.toString().toUpperCase()
            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhPreferUppercase
            validator: RegularExpressionValidator { regularExpression: /#?[0-9A-Fa-f]{6}/ }
            onAccepted: {
                const value = text.startsWith("#") ? text : "#" + text
                panel.choose(Qt.color(value))
            }
        }
    }
}
