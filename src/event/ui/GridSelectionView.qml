import QtQuick
import Quillora

// A table of toggles ruled on all sides, one square cell per option filling the rows from the
// leading edge; chosen cells are filled with the accent colour. A tap, click, Space or Enter
// toggles a cell; the arrow keys move between cells.
//     GridSelectionView {
//         options: days; columnCount: 7
//         optionToString: d => String(d)
//         selected: rule.daysOfTheMonth
//         onEdited: set => rule.daysOfTheMonth = set
//     }
FocusScope {
    id: view
    property var options: []
    property var optionToString: option => String(option)
    // The chosen options, in no particular order; replaced as a whole on every toggle.
    property var selected: []
    property int columnCount: 7
    property color lineColor: ActiveTheme.lineColor
    property color textColor: ActiveTheme.fontColor
    property color accentColor: ActiveTheme.accentColor
    // White on the accent fill, unless the theme's accent is itself near white.
    property color chosenTextColor: accentColor.hslLightness > 0.75 ? ActiveTheme.backgroundFillColor : "white"

    readonly property int columns: Math.max(1, columnCount)
    readonly property real gridWidth: 296
    readonly property real cellSide: Math.max(10, gridWidth / columns)
    readonly property int rows: Math.ceil(options.length / columns)

    implicitWidth: cellSide * columns + 1
    implicitHeight: cellSide * rows + 1
    Accessible.role: Accessible.Table

    // Raised once per toggle with the whole new set, after `selected` took it.
    signal edited(var set)

    function toggle(option) {
        selected = SelectionRules.toggled(selected, option)
        edited(selected)
    }
    function focusCell(index) {
        if (index < 0 || index >= cells.count)
            return
        cells.itemAt(index).forceActiveFocus()
    }

    // The leading rule and the top rule; every cell draws its own trailing and bottom rules.
    Rectangle {
        x: view.LayoutMirroring.enabled ? view.cellSide * view.columns : 0
        width: 1
        height: view.implicitHeight
        color: view.lineColor
    }
    Rectangle {
        width: view.implicitWidth
        height: 1
        color: view.lineColor
    }

    Grid {
        id: grid
        x: view.LayoutMirroring.enabled ? 0 : 1
        y: 1
        columns: view.columns
        spacing: 0
        Repeater {
            id: cells
            model: view.options
            delegate: Rectangle {
                id: cell
                required property var modelData
                required property int index
                readonly property bool chosen: SelectionRules.contains(view.selected, modelData)
                readonly property string text: String(view.optionToString(modelData))

                width: view.cellSide
                height: view.cellSide
                color: chosen ? view.accentColor : "transparent"
                activeFocusOnTab: true
                Accessible.role: Accessible.CheckBox
                Accessible.name: text
                Accessible.checkable: true
                Accessible.checked: chosen
                Accessible.focusable: true
                Accessible.onPressAction: view.toggle(modelData)
                Accessible.onToggleAction: view.toggle(modelData)
                Keys.onPressed: event => {
                    const forward = view.LayoutMirroring.enabled ? -1 : 1
                    switch (event.key) {
                    case Qt.Key_Space:
                    case Qt.Key_Return:
                    case Qt.Key_Enter:
                        view.toggle(modelData)
                        break
                    case Qt.Key_Right:
                        view.focusCell(index + forward)
                        break
                    case Qt.Key_Left:
                        view.focusCell(index - forward)
                        break
                    case Qt.Key_Down:
                        view.focusCell(index + view.columns)
                        break
                    case Qt.Key_Up:
                        view.focusCell(index - view.columns)
                        break
                    default:
                        return
                    }
                    event.accepted = true
                }

                Text {
                    anchors.centerIn: parent
                    text: cell.text
                    color: cell.chosen ? view.chosenTextColor : view.textColor
                    ScaledFont.size: 17
                    Accessible.ignored: true
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: view.lineColor
                }
                Rectangle {
                    anchors.right: parent.right
                    width: 1
                    height: parent.height
                    color: view.lineColor
                }
                TapHandler {
                    gesturePolicy: TapHandler.ReleaseWithinBounds
                    onTapped: view.toggle(cell.modelData)
                }
                FocusRing {
                    anchors.margins: 1
                    radius: 0
                }
            }
        }
    }
}
