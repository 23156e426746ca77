import QtQuick
import QtQuick.Controls
import Quillora

// The editor's recurrence row: "REPEAT" and the current choice in grey. Activating it (tap,
// click, Space, Enter) opens the predefined choices over the window; their "CUSTOM" row goes
// on to the full recurrence editor, and going back returns to the list. Nothing shows for an
// occurrence that was changed on its own.
//     RecurrenceSection { draftEvent: editor.draft
//                         customRecurrenceSelected: editor.customRecurrenceSelected
//                         onCustomRecurrenceSelectedChanged: editor.customRecurrenceSelected = customRecurrenceSelected }
Item {
    id: section
    property DraftEvent draftEvent
    // Space before the label and after the value; a form whose group pads its rows sets 0.
    property real inset: 10
    // Keeps "CUSTOM" shown while the user builds a rule that happens to be plain; starts as
    // the draft's custom recurrence.
    property bool customRecurrenceSelected: draftEvent ? draftEvent.hasCustomRecurrence() : false
    readonly property var recurrenceMappings: RecurrenceOptions.recurrenceMappings()
    readonly property int currentPosition: draftEvent
        ? currentPositionOf(draftEvent.hasRecurrenceRules, draftEvent.draftRecurrenceRule,
                            draftEvent.keepsStoredRecurrence, customRecurrenceSelected)
        : 0
    readonly property bool opened: sheet.opened
    // The page on top of the open sheet: the list, or the full editor.
    readonly property Item currentPage: stack.currentItem

    // The arguments name what the position depends on, so the binding follows them.
    function currentPositionOf(hasRules, rule, keeps, custom) {
        return RecurrenceOptions.currentPosition(draftEvent, custom)
    }
    function open() {
        stack.clear()
        stack.push(listPage, {}, StackView.Immediate)
        sheet.open()
    }
    function choose(position) {
        section.customRecurrenceSelected = RecurrenceOptions.choose(section.draftEvent, section.customRecurrenceSelected,
                                                                    position)
    }
    // Opens the full editor over the list (recurrence and the custom flag go on at once).
    function openEditor() {
        choose(recurrenceMappings.length - 1)
        stack.push(editorPage, {}, StackView.Immediate)
    }
    // From the full editor back to the list.
    function back() {
        if (stack.depth > 1)
            stack.pop(StackView.Immediate)
    }

    visible: draftEvent !== null && !draftEvent.isDetached
    implicitWidth: 320
    implicitHeight: visible ? Math.max(44, valueText.implicitHeight + 20) : 0
    activeFocusOnTab: visible
    Accessible.role: Accessible.Button
    Accessible.name: qsTrId("REPEAT")
    Accessible.description: valueText.text
    Accessible.onPressAction: open()
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            event.accepted = true
            open()
        }
    }

    Text {
        id: labelText
        anchors.left: parent.left
        anchors.leftMargin: section.inset
        anchors.verticalCenter: parent.verticalCenter
        text: qsTrId("REPEAT")
        color: ActiveTheme.fontColor
        ScaledFont.size: 17
    }
    Text {
        id: valueText
        objectName: "recurrenceValue"
        anchors.left: labelText.right
        anchors.right: chevron.left
        anchors.margins: 10
        anchors.verticalCenter: parent.verticalCenter
        text: section.recurrenceMappings[section.currentPosition].text
        color: "#8e8e93"
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignRight
        ScaledFont.size: 17
    }
    SymbolIcon {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: section.inset
        anchors.verticalCenter: parent.verticalCenter
        name: section.LayoutMirroring.enabled ? "chevron.left" : "chevron.right"
        size: 13
        color: "#8e8e93"
    }
    TapHandler {
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: section.open()
    }
    FocusRing {
        radius: 0
    }

    Popup {
        id: sheet
        objectName: "recurrenceSheet"
        parent: Overlay.overlay
        readonly property bool narrow: parent ? parent.width < 700 : true
        width: !parent ? 390 : narrow ? parent.width : Math.min(parent.width - 48, 560)
        height: !parent ? 700 : narrow ? parent.height : Math.min(parent.height - 64, 900)
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0
        padding: 0
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape
        Overlay.modal: Rectangle {
            color: "#59000000"
        }
        background: Rectangle {
            radius: sheet.narrow ? 0 : 14
            color: Qt.darker(ActiveTheme.backgroundFillColor, ActiveTheme.backgroundFillColor.hslLightness > 0.5 ? 1.04 : 0.8)
            border.width: sheet.narrow ? 0 : 1
            border.color: ActiveTheme.lineColor
        }
        Component.onCompleted: {
            sheet.contentItem.LayoutMirroring.enabled = Qt.binding(() => Qt.application.layoutDirection === Qt.RightToLeft)
            sheet.contentItem.LayoutMirroring.childrenInherit = true
        }
        contentItem: StackView {
            id: stack
            clip: true
            Keys.onEscapePressed: event => {
                event.accepted = true
                if (stack.depth > 1)
                    section.back()
                else
                    sheet.close()
            }
        }
    }

    Component {
        id: listPage
        RecurrencePredefinedSelectionView {
            draftEvent: section.draftEvent
            options: section.recurrenceMappings
            selected: section.currentPosition
            onChosen: position => {
                section.choose(position)
                sheet.close()
            }
            onCustomOpened: section.openEditor()
            onCloseRequested: sheet.close()
        }
    }
    Component {
        id: editorPage
        RecurrenceEditor {
            draftEvent: section.draftEvent
            onBackRequested: section.back()
        }
    }
}
