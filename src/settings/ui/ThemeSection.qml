import QtQuick
import Quillora

// The theme row: asks for the theme selection over all themes in catalogue order, with the
// stored "theme" marked.
ThemeSelector {
    id: section
    objectName: "themeSection"
    label: qsTrId("THEME")
    options: ActiveTheme.catalogue()
    selected: Settings.theme
}
