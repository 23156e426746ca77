import QtQuick
import Quillora

// One swatch of the marker picker: its whole rectangle takes taps and chooses its option.
// A radio button for screen readers and the keyboard.
Item {
    id: item
    property var selectable
    property var optionToString: option => String(option)
    property var selected
    signal chosen()
    // Raised by the arrow keys: -1 for the previous swatch, +1 for the next (in reading order).
    signal moveRequested(int delta)

    readonly property string markerName: String(optionToString(selectable))
    readonly property bool isSelected: SelectionRules.contains([selected], selectable)

    activeFocusOnTab: true
    Accessible.role: Accessible.RadioButton
    Accessible.name: {
        switch (SelectionRules.markerHasColor(markerName) ? markerName : "clear") {
        case "blue": return qsTrId("MARKER_BLUE")
        case "green": return qsTrId("MARKER_GREEN")
        case "yellow": return qsTrId("MARKER_YELLOW")
        case "orange": return qsTrId("MARKER_ORANGE")
        case "pink": return qsTrId("MARKER_PINK")
        default: return qsTrId("MARKER_NONE")
        }
    }
    Accessible.checkable: true
    Accessible.checked: isSelected
    Accessible.focusable: true
    Accessible.onPressAction: item.chosen()
    Accessible.onToggleAction: item.chosen()

    Keys.onPressed: event => {
        const forward = item.LayoutMirroring.enabled ? -1 : 1
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
            item.chosen()
        else if (event.key === Qt.Key_Right || event.key === Qt.Key_Down)
            item.moveRequested(event.key === Qt.Key_Right ? forward : 1)
        else if (event.key === Qt.Key_Left || event.key === Qt.Key_Up)
            item.moveRequested(event.key === Qt.Key_Left ? -forward : -1)
        else
            return
        event.accepted = true
    }

    MarkerColorPickerItem {
        anchors.fill: parent
        color: SelectionRules.markerColor(item.markerName, ActiveTheme.darkAppearance)
        hasColor: SelectionRules.markerHasColor(item.markerName)
        selected: item.isSelected
    }
    TapHandler {
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: item.chosen()
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
    FocusRing {
        radius: width / 2
    }
}
