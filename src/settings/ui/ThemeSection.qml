import QtQuick
import Quillora

// The theme row: opens the theme selection over all themes in catalogue order; a choice is
// stored under "theme", becomes this run's theme at once and reloads the widgets.
ThemeSelector {
    id: section
    required property SettingsController controller
    objectName: "themeSection"
    label: qsTrId("THEME")
    options: ActiveTheme.catalogue()
    selected: Settings.theme
    onChosen: option => section.controller.chooseTheme(option)
}
