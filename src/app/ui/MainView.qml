import QtQuick
import Quillora

// Root view: on black, exactly one of the welcome card, the card shown while calendar access
// is being asked for, the access card, or the tab area; the review banner floats above.
Item {
    id: root

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    Loader {
        id: screenLoader
        objectName: "screenLoader"
        anchors.fill: parent
        sourceComponent: {
            switch (MainViewController.screen) {
            case MainViewController.WelcomeCard: return welcomeCard
            case MainViewController.AccessPendingCard: return pendingCardShown ? accessPendingCard : blankScreen
            case MainViewController.AccessCard: return accessCard
            default: return tabArea
            }
        }
    }

    Component {
        id: welcomeCard
        OnboardingView {
            objectName: "welcomeCard"
            title: "WELCOME_TITLE"
            subTitle: "INTRO"
            buttonTitle: "GET_STARTED"
            doneAction: function() { MainViewController.getStarted() }
        }
    }

    // Access is usually granted within milliseconds; the card that says it is being asked for
    // appears only when that takes noticeably long, so a normal start never flashes (or
    // decodes) it.
    property bool pendingCardShown: false
    Timer {
        interval: 400
        running: MainViewController.screen === MainViewController.AccessPendingCard
        onTriggered: root.pendingCardShown = true
    }
    Component {
        id: blankScreen
        Item {}
    }

    Component {
        id: accessPendingCard
        OnboardingView {
            objectName: "accessPendingCard"
            title: "CONNECT_YOUR_CALENDARS"
        }
    }

    Component {
        id: accessCard
        OnboardingView {
            objectName: "accessCard"
            title: "CONNECT_YOUR_CALENDARS"
            infoText: "NEEDS_ACCESS"
            buttonTitle: "SETTINGS"
            doneAction: function() { MainViewController.openAppSettings() }
            detailText: {
                const folder = MainViewController.dataFolder
                switch (MainViewController.accessProblem) {
                case MainViewController.NotAFolder: return qsTrId("ACCESS_NOT_A_FOLDER").arg(folder)
                case MainViewController.NotReadable: return qsTrId("ACCESS_NOT_READABLE").arg(folder)
                case MainViewController.CannotBeCreated: return qsTrId("ACCESS_CANNOT_CREATE").arg(folder)
                case MainViewController.AccessRefused: return qsTrId("ACCESS_REFUSED").arg(folder)
                default: return ""
                }
            }
        }
    }

    Component {
        id: tabArea
        TabsView {
            objectName: "tabsView"
            tabFile: root.tabFile(GlobalProperties.tabSelection)
        }
    }

    // The file of each tab's view. Tabs are loaded by file, so that a start compiles only the
    // shown tab's views.
    function tabFile(tab) {
        switch (tab) {
        case TabEnum.yearView: return "YearPagesView.qml"
        case TabEnum.monthView: return "MonthPagesView.qml"
        case TabEnum.weekView: return "WeekPagesView.qml"
        case TabEnum.dayView: return "DayPagesView.qml"
        case TabEnum.search: return "EventSearchView.qml"
        case TabEnum.settings: return "SettingsView.qml"
        default: return ""
        }
    }

    // While access is asked for, the loader thread compiles the shown tab's views, so that
    // they are ready when the tabs appear.
    property Component compiledTab: MainViewController.screen === MainViewController.AccessPendingCard
        && tabFile(GlobalProperties.tabSelection) !== ""
        ? Qt.createComponent(tabFile(GlobalProperties.tabSelection), Component.Asynchronous) : null

    ReviewBanner {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: RootSafeAreaInsets.top + 12
        width: Math.min(parent.width - 24, 420)
    }

    Component.onCompleted: MainViewController.appear()
}
