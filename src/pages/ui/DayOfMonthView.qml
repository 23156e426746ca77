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

    readonly property int eventCount: events.item ? events.item.count : 0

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

    Rectangle {
        objectName: "hoverFill"
        anchors.fill: parent
        radius: 10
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

    Loader {
        id: events
        anchors.top: number.bottom
        anchors.topMargin: 5
        anchors.bottom: parent.bottom
        anchors.bottomMargin: cell.regular ? 5 : 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: cell.regular ? 5 : 3
        anchors.rightMargin: anchors.leftMargin
        sourceComponent: cell.regular ? listComponent : dotsComponent
    }
    Component {
        id: listComponent
        EventsListMonth {
            date: cell.date
        }
    }
    Component {
        id: dotsComponent
        Item {
            readonly property alias count: dotsModel.count
            DayEventsModel {
                id: dotsModel
                store: EventStoreSingleton
                date: cell.date
                followSortSettings: false
                groupByCalendarColor: true
                useTime: false
                eventFilter: GlobalProperties.eventFilter
                isDemo: GlobalProperties.isDemo
                isTaskDemo: GlobalProperties.isTaskDemo
                demoDataHasMarkerColors: GlobalProperties.demoDataHasMarkerColors
            }
            MonthViewDots {
                objectName: "monthViewDots"
                anchors.fill: parent
                model: dotsModel
                isSelectedMonth: cell.isSelectedMonth
                lightBackground: ActiveTheme.lightBackground
            }
        }
    }

    Rectangle {
        objectName: "todayOutline"
        anchors.fill: parent
        visible: cell.isToday
        radius: 10
        color: "transparent"
        border.width: 1
        border.color: ActiveTheme.accentColor
        antialiasing: true
    }

    FocusRing {
        anchors.margins: 1
        radius: 10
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
