import QtQuick
import Quillora

// One day of a month block on the year page: its number in 8-point type, on a filled circle
// when it is today. Days of other months keep their place but are not drawn.
Item {
    id: cell

    property date date
    property bool isSelectedMonth: true
    property real dayPadding: 5
    property real columnWidth: 20
    property bool isToday: false
    // The today colours, shared by the page (a filled day title bar's).
    property DayTitleBarStyle todayStyle

    width: columnWidth
    height: number.implicitHeight + 2 * dayPadding

    Rectangle {
        objectName: "todayCircle"
        visible: cell.isSelectedMonth && cell.isToday
        anchors.centerIn: parent
        width: Math.min(cell.width, cell.height) + 6
        height: width
        radius: width / 2
        color: cell.todayStyle ? cell.todayStyle.fillColor : ActiveTheme.dayHeaderBackgroundTodayColor
    }
    Text {
        id: number
        visible: cell.isSelectedMonth
        anchors.centerIn: parent
        text: Dates.dayOfMonthText(cell.date)
        color: cell.isToday ? (cell.todayStyle ? cell.todayStyle.textColor : ActiveTheme.dayHeaderTodayFontColor)
                            : ActiveTheme.fontColor
        font.family: "Noto Sans"
        font.pixelSize: 8
        Accessible.ignored: true
    }
}
