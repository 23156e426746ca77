import QtQuick
import QtQuick.Controls
import Quillora

// The predefined recurrence choices as a grouped list, the current one ticked. Every row but
// the last chooses and closes the list; the last ("CUSTOM") opens the full editor on top.
// Rows take taps, clicks, Space and Enter; the arrow keys move between them.
FocusScope {
    id: view
    property DraftEvent draftEvent
    // Maps with "id" and "text", in list order; the first means never, the last custom.
    property var options: []
    // The position of the current choice.
    property int selected: 0
    // The tick while the list is open: moves at once when a row is chosen.
    property int selectedState: selected
    signal chosen(int position)
    signal customOpened()
    signal closeRequested()

    function activate(position) {
        view.selectedState = position
        if (position === view.options.length - 1)
            view.customOpened()
        else
            view.chosen(position)
    }
    function focusRow(index) {
        const row = rows.itemAt(index)
        if (row)
            row.forceActiveFocus()
    }
    Component.onCompleted: focusRow(selectedState)
    StackView.onActivated: selectedState = selected

    RecurrencePageHeader {
        id: header
        width: parent.width
        title: qsTrId("REPEAT")
        backText: qsTrId("SELECTION_BACK")
        onBack: view.closeRequested()
    }
    Flickable {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: card.height + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Rectangle {
            id: card
            x: 16
            y: 8
            width: parent.width - 32
            height: column.implicitHeight
            radius: 10
            color: ActiveTheme.backgroundFillColor
            border.width: 1
            border.color: Qt.rgba(ActiveTheme.lineColor.r, ActiveTheme.lineColor.g, ActiveTheme.lineColor.b, 0.5)
            Column {
                id: column
                width: parent.width
                Repeater {
                    id: rows
                    model: view.options
                    delegate: Item {
                        id: row
                        required property var modelData
                        required property int index
                        readonly property bool ticked: modelData.id === view.options[view.selectedState].id
                        readonly property bool isCustom: index === view.options.length - 1
                        objectName: "recurrenceChoice_" + index
                        width: column.width
                        height: Math.max(44, rowText.implicitHeight + 20)
                        activeFocusOnTab: true
                        Accessible.role: isCustom ? Accessible.Button : Accessible.RadioButton
                        Accessible.name: modelData.text
                        Accessible.checkable: !isCustom
                        Accessible.checked: ticked
                        Accessible.onPressAction: view.activate(index)
                        Keys.onPressed: event => {
                            switch (event.key) {
                            case Qt.Key_Space:
                            case Qt.Key_Return:
                            case Qt.Key_Enter:
                                view.activate(row.index)
                                break
                            case Qt.Key_Down:
                                view.focusRow(row.index + 1)
                                break
                            case Qt.Key_Up:
                                view.focusRow(row.index - 1)
                                break
                            default:
                                return
                            }
                            event.accepted = true
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: 10
                            color: ActiveTheme.fontColor
                            opacity: tap.pressed ? 0.12 : 0
                        }
                        Text {
                            id: rowText
                            anchors.left: parent.left
                            anchors.leftMargin: 16
                            anchors.right: mark.left
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.modelData.text
                            color: ActiveTheme.fontColor
                            wrapMode: Text.Wrap
                            ScaledFont.size: 17
                        }
                        SymbolIcon {
                            id: mark
                            objectName: "checkmark"
                            anchors.right: parent.right
                            anchors.rightMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            visible: row.ticked || row.isCustom
                            name: row.isCustom && !row.ticked ? (row.LayoutMirroring.enabled ? "chevron.left" : "chevron.right")
                                                              : "checkmark"
                            size: row.isCustom && !row.ticked ? 13 : 18
                            color: row.isCustom && !row.ticked ? "#8e8e93" : ActiveTheme.accentColor
                        }
                        Rectangle {
                            visible: row.index < view.options.length - 1
                            anchors.bottom: parent.bottom
                            x: 16
                            width: parent.width - 16
                            height: 1
                            color: ActiveTheme.lineColor
                            opacity: 0.5
                        }
                        TapHandler {
                            id: tap
                            gesturePolicy: TapHandler.ReleaseWithinBounds
                            onTapped: view.activate(row.index)
                        }
                        FocusRing {
                            radius: 10
                        }
                    }
                }
            }
        }
    }
}
