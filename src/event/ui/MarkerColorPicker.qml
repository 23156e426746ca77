import QtQuick
import Quillora

// A row of marker swatches choosing one option; the chosen one sits inside an accent ring.
// Tap or click a swatch, or move with the arrow keys and choose with Space or Enter.
//     MarkerColorPicker {
//         options: ["clear", "blue", "green", "yellow", "orange", "pink"]
//         selected: draftName
//         onEdited: option => draft.markerColor = options.indexOf(option)
//     }
FocusScope {
    id: picker
    property var options: []
    // Option → marker colour name ("clear", "blue", …; unknown names count as "clear").
    property var optionToString: option => String(option)
    property var selected

    implicitWidth: row.implicitWidth
    implicitHeight: 30
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTrId("MARKER_COLOR")

    // Raised when a swatch chose a different option, after `selected` took it.
    signal edited(var option)

    function choose(option) {
        if (SelectionRules.contains([selected], option))
            return
        selected = option
        edited(option)
    }
    function focusSwatch(index) {
        const item = swatches.itemAt(Math.max(0, Math.min(swatches.count - 1, index)))
        if (item)
            item.forceActiveFocus()
    }

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0
        Repeater {
            id: swatches
            model: picker.options
            delegate: TappableItem {
                required property var modelData
                required property int index
                selectable: modelData
                optionToString: picker.optionToString
                selected: picker.selected
                width: Math.min(30, picker.width > 0 ? picker.width / Math.max(1, swatches.count) : 30)
                height: picker.height
                onChosen: picker.choose(modelData)
                onMoveRequested: delta => picker.focusSwatch(index + delta)
            }
        }
    }
}
