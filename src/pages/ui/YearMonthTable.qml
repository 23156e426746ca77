import QtQuick
import Quillora

// One month on the year page: its short name, the weekday letters (on regular layouts) and
// always six week rows, so every block has the same height. The whole block is one tap area
// that opens the month on the month tab; a hovering pointer lays a soft fill behind it.
Item {
    id: block

    property date selectedDate
    property real dayStringWidth: 10
    property real dayPadding: 5
    property real columnWidth: 2 * dayPadding + 2 + dayStringWidth
    property bool showWeekdays: true
    property DayTitleBarStyle todayStyle

    readonly property bool isHovering: hover.hovered
    readonly property real cellHeight: dayMetrics.height + 2 * dayPadding

    function openMonth() {
        GlobalProperties.selectedDate = block.selectedDate
        GlobalProperties.tabSelection = TabEnum.monthView
    }

    implicitWidth: 7 * columnWidth
    implicitHeight: column.height

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: Dates.formattedLocalized(selectedDate, "yyyyMMMM")
    Accessible.description: qsTrId("YEAR_MONTH_OPENS")
    Accessible.onPressAction: openMonth()
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            event.accepted = true
            block.openMonth()
        }
    }

    TextMetrics {
        id: dayMetrics
        font.family: "Noto Sans"
        font.pixelSize: 8
        text: "31"
    }

    Rectangle {
        objectName: "hoverFill"
        anchors.fill: parent
        anchors.margins: -5
        radius: 10
        color: ActiveTheme.dayHeaderBackgroundColor
        visible: block.isHovering
    }

    Column {
        id: column
        width: block.implicitWidth

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Dates.upperCased(Dates.formatted(block.selectedDate, "MMM"))
            color: ActiveTheme.fontColor
            ScaledFont.size: 17
            Accessible.ignored: true
        }
        Row {
            visible: block.showWeekdays
            Repeater {
                model: 7
                delegate: NameOfDayHeader {
                    required property int index
                    width: block.columnWidth
                    topPadding: block.dayPadding
                    bottomPadding: block.dayPadding
                    dayNumber: index
                    fontSize: 8
                    fontWeight: Font.Normal
                }
            }
        }
        Item {
            width: parent.width
            height: 6 * block.cellHeight
            YearMonthDays {
                objectName: "yearMonthDays"
                x: -overhang
                y: -overhang
                width: parent.width + 2 * overhang
                height: parent.height + 2 * overhang
                month: block.selectedDate
                firstWeekday: Settings.firstWeekday
                demo: GlobalProperties.isDemo
                today: Dates.today
                columnWidth: block.columnWidth
                mirrored: block.LayoutMirroring.enabled
                cellHeight: block.cellHeight
                textColor: ActiveTheme.fontColor
                todayTextColor: block.todayStyle ? block.todayStyle.textColor : ActiveTheme.dayHeaderTodayFontColor
                todayFillColor: block.todayStyle ? block.todayStyle.fillColor : ActiveTheme.dayHeaderBackgroundTodayColor
            }
        }
    }

    FocusRing {
        anchors.margins: -5
        radius: 10
    }
    HoverHandler {
        id: hover
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad | PointerDevice.Stylus
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: block.openMonth()
    }
}
