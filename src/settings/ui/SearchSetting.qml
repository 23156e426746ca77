import QtQuick
import Quillora

// How far searches reach ahead or back: one of seven periods, stored in months.
SettingsPickerRow {
    property string symbol
    icon: symbol
}
