import QtQuick
import QtQuick.Controls
import Quillora

// The settings tab: a navigation stack whose first screen is the settings form. Its rows
// open the theme selection (and from there the custom colours), and the calendar chooser to
// show calendars or to pick the default calendar. A black title bar names the screen on top
// and carries the back button; Escape goes back too.
Item {
    id: view
    objectName: "settingsView"
    readonly property alias stack: stack
    readonly property alias controller: settingsController

    SettingsController {
        id: settingsController
        settings: Settings
        globalProperties: GlobalProperties
        onWidgetReloadRequested: WidgetReloader.requestReload()
    }

    function openThemes() {
        stack.push(themesScreen, { selected: Settings.theme })
    }
    function openCalendarChooser(single) {
        stack.push(single ? defaultCalendarScreen : selectedCalendarsScreen)
    }
    function back() {
        if (stack.depth > 1)
            stack.pop()
    }

    Keys.onEscapePressed: event => {
        event.accepted = stack.depth > 1
        back()
    }

    Rectangle {
        id: titleBar
        objectName: "settingsTitleBar"
        anchors.top: parent.top
        width: parent.width
        height: RootSafeAreaInsets.top + 44
        color: "black"
        Text {
            objectName: "settingsTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            height: 44
            width: parent.width - 120
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            text: stack.currentItem ? stack.currentItem.title : ""
            color: "white"
            font.weight: Font.DemiBold
            ScaledFont.size: 17
            ScaledFont.weight: Font.DemiBold
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Item {
            objectName: "backButton"
            visible: stack.depth > 1
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            width: 88
            height: 44
            activeFocusOnTab: visible
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("BACK")
            Accessible.onPressAction: view.back()
            Keys.onPressed: event => {
                if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                    view.back()
                    event.accepted = true
                }
            }
            Row {
                anchors.verticalCenter: parent.verticalCenter
                x: 4
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron.left"
                    size: 28
                    color: "white"
                    Accessible.ignored: true
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("BACK")
                    color: "white"
                    ScaledFont.size: 17
                    Accessible.ignored: true
                }
            }
            TapHandler { onTapped: view.back() }
            FocusRing { anchors.margins: 2; border.color: "white" }
        }
    }

    StackView {
        id: stack
        objectName: "settingsStack"
        anchors.top: titleBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        focus: true
        // Screens change at once: the pages underneath keep still while the user reads.
        pushEnter: null
        pushExit: null
        popEnter: null
        popExit: null
        replaceEnter: null
        replaceExit: null
        initialItem: SettingsForm {
            controller: settingsController
            onThemesRequested: view.openThemes()
            onCalendarChooserRequested: single => view.openCalendarChooser(single)
        }
    }

    Component {
        id: themesScreen
        ThemeSelectionView {
            onChosen: option => settingsController.chooseTheme(option)
            onCloseRequested: view.back()
            onCustomColorsRequested: stack.push(customColorsScreen)
        }
    }
    Component {
        id: customColorsScreen
        CustomColorsView {
            showTitleBar: false
            topSafeAreaInset: 0
        }
    }
    Component {
        id: selectedCalendarsScreen
        CalendarChooser {
            readonly property string title: qsTrId("SELECTED_CALENDARS")
            singleSelect: false
        }
    }
    Component {
        id: defaultCalendarScreen
        CalendarChooser {
            readonly property string title: qsTrId("DEFAULT_CALENDAR")
            singleSelect: true
            calendarIdentifier: EventStoreSingleton.defaultCalendarIdentifier
            onCalendarChosen: id => { if (id !== "") EventStoreSingleton.defaultCalendarIdentifier = id }
            onCloseRequested: view.back()
        }
    }
}
