import QtQuick
import QtQuick.Controls
import Quillora

// One alert row: "ALERT" and a picker over the alert table, editing the draft's alarm at
// `alertIndex`. "NONE" removes that alarm (later ones move up), an offset replaces it or, on
// the row after the last alarm, adds one. "CUSTOM" names an alarm from elsewhere and is
// offered only while shown.
//     AlertSection { draftEvent: editor.draft; alertIndex: 0 }
Item {
    id: section
    property DraftEvent draftEvent
    property int alertIndex: 0
    // Space before the label and after the value; a form whose group pads its rows sets 0.
    property real inset: 10
    // The arguments name what the row depends on, so the bindings follow the draft's alarms.
    readonly property var offered: draftEvent ? offeredFor(draftEvent.alarmOffsets, alertIndex) : []
    readonly property int shownPosition: draftEvent ? shownFor(draftEvent.alarmOffsets, alertIndex) : 0

    function offeredFor(offsets, index) {
        return AlertOptions.offeredOptions(draftEvent, index)
    }
    function shownFor(offsets, index) {
        return AlertOptions.shownPosition(draftEvent, index)
    }

    implicitWidth: 320
    implicitHeight: Math.max(44, picker.implicitHeight + 8)

    Text {
        id: label
        anchors.left: parent.left
        anchors.leftMargin: section.inset
        anchors.verticalCenter: parent.verticalCenter
        text: qsTrId("ALERT")
        color: ActiveTheme.fontColor
        ScaledFont.size: 17
    }
    FormComboBox {
        id: picker
        objectName: "alertPicker"
        anchors.right: parent.right
        anchors.rightMargin: Math.min(section.inset, 4)
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(parent.width - label.implicitWidth - 30, 240)
        model: section.offered
        textRole: "text"
        valueRole: "position"
        currentIndex: section.offered.findIndex(o => o.position === section.shownPosition)
        font.pixelSize: label.font.pixelSize
        Accessible.name: qsTrId("ALERT")
        onActivated: index => AlertOptions.choose(section.draftEvent, section.alertIndex, section.offered[index].position)
    }
}
