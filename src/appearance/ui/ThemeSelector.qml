import QtQuick
import Quillora

// The navigation row to the theme selection: a palette icon and the caption. A tap, click,
// Space or Enter asks the enclosing navigation to show ThemeSelectionView over `options`
// (theme raw values) with `selected` marked; the choice made there comes back as `chosen`.
SettingsRow {
    id: selector
    property var options: []
    property string selected
    signal chosen(string option)
    signal openRequested()
    objectName: "themeSelector"
    icon: "paintpalette"
    activatable: true
    chevron: true
    onActivated: selector.openRequested()
}
