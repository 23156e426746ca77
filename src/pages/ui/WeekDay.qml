import QtQuick
import QtQuick.Window
import Quillora

// One day on a week page: its title bar, then its event list filling the rest.
Item {
    id: day

    property date date
    property bool bothRegular: false
    property real widthBullet: 12

    readonly property real leftAlignText: bothRegular ? 40 : 25
    readonly property real spinePadding: bothRegular ? 25 : 15
    readonly property real plusPadding: bothRegular ? 15 : 10
    // Russian day names are long: a phone's title bars use a size smaller.
    readonly property bool russianPhone: SizeClasses.horizontalCompact(Window.width)
                                         && Qt.locale().uiLanguages.length > 0
                                         && Qt.locale().uiLanguages[0].toLowerCase().indexOf("ru") >= 0

    DayTitleBar {
        id: titleBar
        x: day.spinePadding
        width: day.width - 2 * day.spinePadding
        date: day.date
        isDemo: GlobalProperties.isDemo
        leftAlignText: day.plusPadding
        plusPadding: day.plusPadding
        textVerticalPadding: 3
        fontSize: day.russianPhone ? 12 : 13
        onPlusClicked: date => list.openNewEventDialog(date)
    }

    EventsList {
        id: list
        anchors.top: titleBar.bottom
        anchors.bottom: parent.bottom
        x: day.leftAlignText - day.widthBullet
        width: day.width - 2 * x
        date: day.date
        fontSize: 10 * Settings.fontSizeMultiplier
        verticalSpacing: 2
        bulletPadding: 2
    }
}
