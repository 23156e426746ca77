import QtQuick
import Quillora

// The colours of the settings forms: cells and their texts are dark on a dark desktop and
// under a dark theme (whose light accent colour needs a dark ground), light otherwise;
// section headers take the font colour of the theme in effect.
QtObject {
    readonly property bool dark: ActiveTheme.darkAppearance || ActiveTheme.themeMode === "dark"
    readonly property color cellBackground: dark ? "#1c1c1e" : "#ffffff"
    readonly property color label: dark ? "#ffffff" : "#000000"
    readonly property color secondaryLabel: dark ? "#99ebebf5" : "#993c3c43"
    readonly property color separator: dark ? "#38383a" : "#c6c6c8"
    readonly property color pressed: dark ? "#2c2c2e" : "#e5e5ea"
    readonly property color accent: ActiveTheme.accentColor
    readonly property color header: ActiveTheme.fontColor
    readonly property color destructive: "#ff3b30"
}
