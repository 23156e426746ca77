import QtQuick
import Quillora

// One of the two sort orders of a day's events; stores the picked position.
SettingsPickerRow {
    property string symbol: "arrow.up.arrow.down.circle"
    icon: symbol
}
