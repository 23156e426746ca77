import QtQuick
import QtQuick.Controls
import Quillora

// "EACH" and a picker over 1 … 99 periods, each shown with the unit of the rule's frequency
// ("1 day", "2 days").
Item {
    id: section
    property DraftEvent draftEvent
    readonly property int frequency: draftEvent ? draftEvent.draftRecurrenceRule.frequency : 0
    readonly property var labels: RecurrenceOptions.intervalOptions(frequency)

    implicitWidth: 320
    implicitHeight: Math.max(44, picker.implicitHeight)

    Text {
        id: label
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        text: qsTrId("EACH")
        color: ActiveTheme.fontColor
        ScaledFont.size: 17
    }
    FormComboBox {
        id: picker
        objectName: "intervalPicker"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(parent.width - label.width - 16, 200)
        model: section.labels
        currentIndex: section.draftEvent ? Math.max(0, Math.min(98, section.draftEvent.draftRecurrenceRule.interval - 1)) : 0
        Accessible.name: qsTrId("EACH")
        font.pixelSize: label.font.pixelSize
        onActivated: index => section.draftEvent.draftRecurrenceRule.interval = index + 1
    }
}
