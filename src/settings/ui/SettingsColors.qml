import QtQuick
import Quillora

// The colours of the settings forms: cells and their texts follow the desktop's light or
// dark appearance, section headers the font colour of the theme in effect.
QtObject {
    readonly property bool dark: ActiveTheme.darkAppearance
    readonly property color cellBackground: ActiveTheme.secondaryGroupedBackgroundColor
    readonly property color label: dark ? "#ffffff" : "#000000"
    readonly property color secondaryLabel: dark ? "#99ebebf5" : "#993c3c43"
    readonly property color separator: dark ? "#38383a" : "#c6c6c8"
    readonly property color pressed: dark ? "#2c2c2e" : "#e5e5ea"
    readonly property color accent: ActiveTheme.accentColor
    readonly property color header: ActiveTheme.fontColor
    readonly property color destructive: "#ff3b30"
}
