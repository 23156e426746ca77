import QtQuick
import Quillora

// One of the two default alerts of new events: the alert choices without "CUSTOM". A stored
// offset that matches no choice shows "NONE"; a pick stores its offset in seconds (-1: none).
SettingsPickerRow {
    id: setting
    required property SettingsController controller
    property int alertNumber: 1
    property int defaultAlarmInterval: -1
    signal intervalChosen(int seconds)
    icon: "alarm"
    label: qsTrId("%@ DEFAULT_ALERT").arg(controller.ordinal(alertNumber))
    options: AlertOptions.settingLabels.map(key => qsTrId(key))
    currentIndex: AlertOptions.settingPositionOf(defaultAlarmInterval)
    onPicked: index => setting.intervalChosen(AlertOptions.settingValueAt(index))
}
