import QtQuick
import Quillora

// The visible keyboard focus of a list piece: a rounded outline in the accent colour just
// outside `target`, shown while it has the active focus.
Rectangle {
    property Item target: parent
    property real outset: 2

    x: -outset
    y: -outset
    width: target.width + 2 * outset
    height: target.height + 2 * outset
    radius: Math.min(width, height) / 2 > 6 ? 4 : Math.min(width, height) / 2
    antialiasing: true
    color: "transparent"
    border.width: 1.5
    border.color: ActiveTheme.accentColor
    visible: target.activeFocus
}
