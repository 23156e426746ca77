import QtQuick
import Quillora

// One day of the month page: the day number (gray outside the month shown, the accent colour
// on today), then the day's events, as a list on regular layouts and as dots otherwise.
// Today wears an outline; a hovering pointer lays a soft fill behind. A tap, Enter or Space
// opens the day on the day tab.
Item {
    id: cell

    property date date
    property bool isSelectedMonth: true
    property bool lastColumn: false
    property bool regular: true
    property bool isToday: false

    // The events of every day the page shows.
    property MonthEvents monthEvents
    readonly property int eventCount: regular ? list.count : dots.count

    function openDay() {
        GlobalProperties.selectedDate = cell.date
        GlobalProperties.tabSelection = TabEnum.dayView
    }

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: isToday ? qsTrId("DAY_TODAY %@").arg(Dates.fullDateText(date)) : Dates.fullDateText(date)
    Accessible.description: qsTrId("MONTH_DAY_EVENTS %@").arg(eventCount)
    Accessible.onPressAction: openDay()
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            event.accepted = true
            cell.openDay()
        }
    }

    // The round shapes below are rounded only while shown: a hidden rectangle would still
    // draw the picture of its corners, and a page has 42 cells.
    Rectangle {
        objectName: "hoverFill"
        anchors.fill: parent
        radius: visible ? 10 : 0
        color: ActiveTheme.dayHeaderBackgroundColor
        visible: hover.hovered
    }

    Rectangle {
        visible: cell.regular
        width: 0.5
        height: parent.height
        color: ActiveTheme.lineColor
    }
    Rectangle {
        visible: cell.regular && cell.lastColumn
        x: parent.width - width
        width: 0.5
        height: parent.height
        color: ActiveTheme.lineColor
    }

    Text {
        id: number
        anchors.horizontalCenter: parent.horizontalCenter
        y: 5
        text: Dates.dayOfMonthText(cell.date)
        color: !cell.isSelectedMonth ? "#8e8e93" : cell.isToday ? ActiveTheme.accentColor : ActiveTheme.fontColor
        ScaledFont.size: 17
        Accessible.ignored: true
    }

    // The events: a list on regular layouts, dots on compact ones; the other stays empty
    // and hidden.
    MonthDayList {
        id: list
        objectName: "monthDayList"
        visible: cell.regular
        anchors.top: number.bottom
        anchors.topMargin: 5
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 5
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 5
        anchors.rightMargin: 5
        events: cell.regular ? cell.monthEvents : null
        date: cell.date
        mirrored: LayoutMirroring.enabled
        color: ActiveTheme.fontColor
        lightBackground: ActiveTheme.lightBackground
    }
    MonthViewDots {
        id: dots
        objectName: "monthViewDots"
        visible: !cell.regular
        anchors.top: number.bottom
        anchors.topMargin: 5
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 3
        anchors.rightMargin: 3
        events: cell.regular ? null : cell.monthEvents
        date: cell.date
        isSelectedMonth: cell.isSelectedMonth
        lightBackground: ActiveTheme.lightBackground
    }

    Rectangle {
        objectName: "todayOutline"
        anchors.fill: parent
        visible: cell.isToday
        radius: visible ? 10 : 0
        color: "transparent"
        border.width: 1
        border.color: ActiveTheme.accentColor
        antialiasing: true
    }

    FocusRing {
        anchors.margins: 1
        radius: visible ? 10 : 0
    }

    HoverHandler {
        id: hover
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad | PointerDevice.Stylus
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: cell.openDay()
    }
}
