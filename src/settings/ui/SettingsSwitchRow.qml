import QtQuick
import Quillora

// A settings row with a switch tinted with the theme's accent colour. The whole row toggles
// (tap, click, Space, Enter); `toggled` carries the new state, which the caller stores.
//     SettingsSwitchRow { icon: "clock"; label: qsTrId("SHOW_END_TIMES")
//                         checked: Settings.showEndTimes; onToggled: on => Settings.showEndTimes = on }
SettingsRow {
    id: row
    property bool checked
    signal toggled(bool on)
    activatable: true
    accessibleRole: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onToggleAction: row.activated()
    onActivated: row.toggled(!row.checked)

    Rectangle {
        objectName: "switchTrack"
        anchors.verticalCenter: parent.verticalCenter
        width: 51
        height: 31
        radius: height / 2
        color: row.checked ? ActiveTheme.accentColor : (row.colors.dark ? "#39393d" : "#e9e9ea")
        Behavior on color { ColorAnimation { duration: 120 } }
        Rectangle {
            width: 27
            height: 27
            radius: height / 2
            y: 2
            x: row.checked ? parent.width - width - 2 : 2
            color: "white"
            border.width: 0.5
            border.color: "#26000000"
            Behavior on x { NumberAnimation { duration: 120 } }
        }
    }
}
