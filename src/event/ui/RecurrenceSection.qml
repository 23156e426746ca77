import QtQuick
import QtQuick.Controls
import Quillora

// The editor's recurrence row: "REPEAT" and the current choice; activating it opens the list
// of predefined choices (never, eight rhythms, custom) with the current one ticked. Picking a
// rhythm changes the draft at once. "CUSTOM" asks for the full recurrence editor
// (`customRequested`); without one it is offered only while the rule already is custom.
Item {
    id: section
    property EventEditorController rules
    property real fontSize: 17
    property bool customAvailable: false
    signal customRequested()

    readonly property var choices: rules ? rules.recurrenceChoices() : []
    readonly property int current: rules ? rules.recurrenceChoice : 0
    readonly property color secondaryColor: Qt.rgba(ActiveTheme.fontColor.r, ActiveTheme.fontColor.g,
                                                    ActiveTheme.fontColor.b, 0.6)

    function choose(index) {
        list.close()
        section.rules.chooseRecurrence(index)
        if (index === section.choices.length - 1)
            section.customRequested()
    }

    width: parent ? parent.width : 0
    height: Math.max(44, label.implicitHeight + 12)
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: qsTrId("REPEAT") + ", " + value.text
    Accessible.onPressAction: list.open()
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            event.accepted = true
            list.open()
        }
    }

    Text {
        id: label
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        text: qsTrId("REPEAT")
        color: ActiveTheme.fontColor
        font.pixelSize: section.fontSize
    }
    Text {
        id: value
        objectName: "recurrenceValue"
        anchors.right: chevron.left
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        text: section.choices.length ? qsTrId(section.choices[section.current]) : ""
        color: section.secondaryColor
        font.pixelSize: section.fontSize
    }
    SymbolIcon {
        id: chevron
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron.right"
        size: 20
        color: section.secondaryColor
    }
    TapHandler {
        onTapped: list.open()
    }
    FocusRing {
        radius: 6
    }

    Popup {
        id: list
        objectName: "recurrenceChoices"
        parent: Overlay.overlay
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        padding: 0
        width: parent ? Math.min(parent.width - 24, 420) : 320
        height: Math.min(parent ? parent.height - 48 : 600, choicesLoader.implicitHeight)
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0
        onOpened: {
            const item = choicesLoader.item ? choicesLoader.item.rows.itemAt(section.current) : null
            if (item)
                item.forceActiveFocus(Qt.PopupFocusReason)
        }
        Overlay.modal: Rectangle {
            color: "#40000000"
        }
        background: Rectangle {
            radius: 14
            color: ActiveTheme.backgroundFillColor
            border.width: 1
            border.color: ActiveTheme.lineColor
        }
        // Made when the list opens.
        contentItem: Loader {
            id: choicesLoader
            active: list.visible
            sourceComponent: Flickable {
                readonly property alias rows: choiceRows
                implicitHeight: choicesColumn.implicitHeight
                clip: true
                contentHeight: choicesColumn.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: choicesColumn
                    width: parent.width
                    Repeater {
                        id: choiceRows
                        model: section.choices
                        Item {
                            id: choiceRow
                            required property int index
                            required property string modelData
                            readonly property bool isCurrent: index === section.current
                            readonly property bool enabledChoice: index < section.choices.length - 1
                                                                  || section.customAvailable || isCurrent
                            objectName: "recurrenceChoice_" + index
                            width: choicesColumn.width
                            height: 48
                            activeFocusOnTab: enabledChoice
                            Accessible.role: Accessible.RadioButton
                            Accessible.name: qsTrId(modelData)
                            Accessible.checked: isCurrent
                            Accessible.onPressAction: if (enabledChoice) section.choose(index)
                            Keys.onPressed: event => {
                                if (event.key === Qt.Key_Down || event.key === Qt.Key_Up) {
                                    event.accepted = true
                                    const next = choiceRows.itemAt(index + (event.key === Qt.Key_Down ? 1 : -1))
                                    if (next && next.enabledChoice)
                                        next.forceActiveFocus(Qt.TabFocusReason)
                                } else if (enabledChoice && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                                                             || event.key === Qt.Key_Space)) {
                                    event.accepted = true
                                    section.choose(index)
                                }
                            }
                            Rectangle {
                                anchors.fill: parent
                                color: ActiveTheme.fontColor
                                opacity: choiceTap.pressed ? 0.14 : choiceRow.activeFocus ? 0.08 : 0
                            }
                            Rectangle {
                                visible: index > 0
                                x: 16
                                width: parent.width - 16
                                height: 1
                                color: ActiveTheme.lineColor
                                opacity: 0.6
                            }
                            Text {
                                anchors.left: parent.left
                                anchors.leftMargin: 16
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTrId(choiceRow.modelData)
                                color: ActiveTheme.fontColor
                                opacity: choiceRow.enabledChoice ? 1 : 0.4
                                font.pixelSize: section.fontSize
                            }
                            SymbolIcon {
                                visible: choiceRow.isCurrent
                                anchors.right: parent.right
                                anchors.rightMargin: 16
                                anchors.verticalCenter: parent.verticalCenter
                                name: "checkmark"
                                size: 20
                                color: ActiveTheme.accentColor
                            }
                            TapHandler {
                                id: choiceTap
                                enabled: choiceRow.enabledChoice
                                onTapped: section.choose(choiceRow.index)
                            }
                        }
                    }
                }
            }
        }
    }
}
