import QtQuick
import QtQuick.Controls
import Quillora

// A settings cell of two lines: an icon, a label and `trailing` content above, a continuous
// slider over `from`…`to` below. `moved(value)` reports the user's changes, which the caller
// stores; `value` is only shown. Arrow keys move the slider in steps of a twentieth.
Item {
    id: cell
    property string icon
    property string label
    property real from: 0
    property real to: 1
    property real value: 0
    property alias slider: slider
    default property alias trailing: header.trailing
    readonly property SettingsColors colors: header.colors
    signal moved(real value)
    width: parent ? parent.width : 0
    height: header.height + slider.height + 8

    SettingsRow {
        id: header
        icon: cell.icon
        label: cell.label
        separator: false
        height: 44
    }
    Slider {
        id: slider
        objectName: "slider"
        anchors.top: header.bottom
        x: 16
        width: cell.width - 32
        from: cell.from
        to: cell.to
        value: cell.value
        stepSize: 0
        live: true
        activeFocusOnTab: true
        Accessible.name: cell.label
        Keys.onLeftPressed: nudge(-1)
        Keys.onRightPressed: nudge(1)
        Keys.onDownPressed: nudge(-1)
        Keys.onUpPressed: nudge(1)
        function nudge(direction) {
            cell.moved(Math.max(cell.from, Math.min(cell.to, cell.value + direction * (cell.to - cell.from) / 20)))
        }
        onMoved: cell.moved(slider.value)
        palette.highlight: ActiveTheme.accentColor
        palette.dark: ActiveTheme.accentColor
    }
    Rectangle {
        anchors.bottom: parent.bottom
        x: 16
        width: parent.width - 16
        height: 1
        color: header.colors.separator
    }
}
