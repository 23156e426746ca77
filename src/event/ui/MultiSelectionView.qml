import QtQuick
import Quillora

// A list of toggles, one row per option: the option's text and a check mark in the accent
// colour when it is chosen. Inline it is a plain stack of rows with a divider between rows;
// otherwise the rows sit on a rounded card (grouped list) that scrolls. A tap, click, Space
// or Enter toggles a row; the arrow keys move between rows.
//     MultiSelectionView {
//         isInlineStyle: true
//         options: [1, 2, 3, 4, 5, 6, 7]
//         optionToString: d => Qt.locale().dayName(d % 7)
//         selected: rule.weekdays
//         onEdited: set => rule.weekdays = set
//     }
FocusScope {
    id: view
    property var options: []
    property var optionToString: option => String(option)
    // The chosen options, in no particular order; replaced as a whole on every toggle.
    property var selected: []
    property bool isInlineStyle: true
    property color textColor: ActiveTheme.fontColor
    property color accentColor: ActiveTheme.accentColor
    property color lineColor: ActiveTheme.lineColor

    readonly property real groupedMargin: isInlineStyle ? 0 : 16

    implicitWidth: 320
    implicitHeight: isInlineStyle ? rowStack.implicitHeight : rowStack.implicitHeight + 2 * groupedMargin
    Accessible.role: Accessible.List

    // Raised once per toggle with the whole new set, after `selected` took it.
    signal edited(var set)

    function toggle(option) {
        selected = SelectionRules.toggled(selected, option)
        edited(selected)
    }
    function focusRow(index) {
        if (index >= 0 && index < rowRepeater.count)
            rowRepeater.itemAt(index).forceActiveFocus()
    }

    Flickable {
        anchors.fill: parent
        interactive: !view.isInlineStyle && contentHeight > height
        contentHeight: view.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: !view.isInlineStyle

        Rectangle {
            x: view.groupedMargin
            y: view.groupedMargin
            width: view.width - 2 * view.groupedMargin
            height: rowStack.implicitHeight
            radius: view.isInlineStyle ? 0 : 10
            color: view.isInlineStyle ? "transparent" : Qt.rgba(view.textColor.r, view.textColor.g, view.textColor.b, 0.06)

            Column {
                id: rowStack
                width: parent.width
                spacing: 0
                Repeater {
                    id: rowRepeater
                    model: view.options
                    delegate: Item {
                        id: row
                        required property var modelData
                        required property int index
                        readonly property bool chosen: SelectionRules.contains(view.selected, modelData)
                        readonly property bool last: index === rowRepeater.count - 1

                        width: rowStack.width
                        implicitHeight: Math.max(label.implicitHeight + 20, 44)
                        height: implicitHeight
                        activeFocusOnTab: true
                        Accessible.role: Accessible.CheckBox
                        Accessible.name: label.text
                        Accessible.checkable: true
                        Accessible.checked: chosen
                        Accessible.focusable: true
                        Accessible.onPressAction: view.toggle(modelData)
                        Accessible.onToggleAction: view.toggle(modelData)
                        Keys.onPressed: event => {
                            switch (event.key) {
                            case Qt.Key_Space:
                            case Qt.Key_Return:
                            case Qt.Key_Enter:
                                view.toggle(modelData)
                                break
                            case Qt.Key_Down:
                                view.focusRow(index + 1)
                                break
                            case Qt.Key_Up:
                                view.focusRow(index - 1)
                                break
                            default:
                                return
                            }
                            event.accepted = true
                        }

                        Text {
                            id: label
                            anchors.left: parent.left
                            anchors.right: mark.left
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.margins: 10
                            text: String(view.optionToString(row.modelData))
                            color: view.textColor
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignLeft
                            ScaledFont.size: 17
                            Accessible.ignored: true
                        }
                        SymbolIcon {
                            id: mark
                            objectName: "checkmark"
                            anchors.right: parent.right
                            anchors.rightMargin: 10
                            anchors.verticalCenter: parent.verticalCenter
                            name: "checkmark"
                            size: 17
                            color: view.accentColor
                            visible: row.chosen
                            Accessible.ignored: true
                        }
                        Rectangle {
                            objectName: "rowDivider"
                            visible: !row.last
                            anchors.bottom: parent.bottom
                            anchors.left: parent.left
                            anchors.leftMargin: view.isInlineStyle ? 0 : 10
                            anchors.right: parent.right
                            height: 1
                            color: view.lineColor
                        }
                        TapHandler {
                            gesturePolicy: TapHandler.ReleaseWithinBounds
                            onTapped: view.toggle(row.modelData)
                        }
                        FocusRing {
                            anchors.margins: 1
                            radius: 0
                        }
                    }
                }
            }
        }
    }
}
