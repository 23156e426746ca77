import QtQuick
import QtQuick.Controls
import Quillora

// A settings row that picks one of `options` (texts): the current option on the trailing
// side, a menu of all options on a tap, click, Space or Enter. `currentIndex` is only shown;
// `picked(index)` reports the user's choice, which the caller stores. Showing a value never
// writes one.
//     SettingsPickerRow { label: qsTrId("FIRST_SORT"); options: [...]; currentIndex: 0
//                         onPicked: index => store(index) }
SettingsRow {
    id: row
    property var options: []
    property int currentIndex: 0
    readonly property alias menu: menu
    signal picked(int index)
    activatable: true
    accessibleRole: Accessible.ComboBox
    accessibleName: label + ", " + (row.options[row.currentIndex] ?? "")
    onActivated: menu.popup(row, row.width - menu.width - 8, row.height)

    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            objectName: "pickerValue"
            anchors.verticalCenter: parent.verticalCenter
            text: row.options[row.currentIndex] ?? ""
            color: row.colors.secondaryLabel
            ScaledFont.size: 17
            Accessible.ignored: true
        }
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron.up.chevron.down"
            size: 16
            color: row.colors.secondaryLabel
            Accessible.ignored: true
        }
    }

    Menu {
        id: menu
        objectName: "pickerMenu"
        width: 240
        Instantiator {
            model: row.options
            delegate: MenuItem {
                required property int index
                required property string modelData
                objectName: "option_" + index
                text: modelData
                checkable: true
                checked: index === row.currentIndex
                Accessible.name: modelData
                onTriggered: row.picked(index)
            }
            onObjectAdded: (index, object) => menu.insertItem(index, object)
            onObjectRemoved: (index, object) => menu.removeItem(object)
        }
    }
}
