import QtQuick
import QtQuick.Controls
import Quillora

// A navigation row summarising a multiple choice: the label, then the chosen options' texts
// joined as the locale lists things, in grey at the trailing edge. Activating the row (tap,
// click, Space, Enter) opens the options as a grouped list over the window; the list edits
// the same choice.
//     MultiSelector {
//         labelText: qsTrId("REPEAT_ON_DAYS")
//         options: [1, 2, 3, 4, 5, 6, 7]; optionToString: d => Qt.locale().dayName(d % 7)
//         selected: rule.weekdays
//         onEdited: set => rule.weekdays = set
//     }
Item {
    id: selector
    property var options: []
    property var optionToString: option => String(option)
    // The chosen options, in no particular order.
    property var selected: []
    // Raised once per toggle in the list with the whole new set, after `selected` took it.
    signal edited(var set)
    property string labelText
    // The view shown at the leading edge; by default the label text.
    property Component label: Text {
        text: selector.labelText
        color: ActiveTheme.fontColor
        ScaledFont.size: 17
    }
    readonly property string summary: SelectionRules.joinedPhrase(selected.map(o => String(optionToString(o))))
    readonly property bool opened: sheet.opened

    function open() {
        sheet.open()
    }

    implicitWidth: 320
    implicitHeight: Math.max(44, summaryText.implicitHeight + 20)
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: labelText
    Accessible.description: summary
    Accessible.focusable: true
    Accessible.onPressAction: open()
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            event.accepted = true
            open()
        }
    }

    Loader {
        id: labelLoader
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: selector.label
        Accessible.ignored: true
    }
    Text {
        id: summaryText
        objectName: "summary"
        anchors.left: labelLoader.right
        anchors.right: chevron.left
        anchors.margins: 10
        anchors.verticalCenter: parent.verticalCenter
        text: selector.summary
        color: "#8e8e93"
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignRight
        ScaledFont.size: 17
        Accessible.ignored: true
    }
    SymbolIcon {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        name: selector.LayoutMirroring.enabled ? "chevron.left" : "chevron.right"
        size: 13
        color: "#8e8e93"
        Accessible.ignored: true
    }
    TapHandler {
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: selector.open()
    }
    FocusRing {
        radius: 0
    }

    Popup {
        id: sheet
        parent: Overlay.overlay
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        closePolicy: Popup.CloseOnEscape
        onOpened: list.focusRow(0)
        onClosed: selector.forceActiveFocus()
        background: Rectangle {
            color: ActiveTheme.backgroundFillColor
        }

        SymbolButton {
            id: back
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: 6
            symbol: selector.LayoutMirroring.enabled ? "chevron.right" : "chevron.left"
            accessibleName: qsTrId("SELECTION_BACK")
            onActivated: sheet.close()
        }
        Text {
            anchors.verticalCenter: back.verticalCenter
            anchors.horizontalCenter: parent.horizontalCenter
            text: selector.labelText
            color: ActiveTheme.fontColor
            font.weight: Font.DemiBold
            ScaledFont.size: 17
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        MultiSelectionView {
            id: list
            anchors.top: back.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            isInlineStyle: false
            options: selector.options
            optionToString: selector.optionToString
            onEdited: set => {
                selector.selected = set
                selector.edited(set)
            }
            Binding on selected {
                value: selector.selected
            }
        }
    }
}
