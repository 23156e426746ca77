import QtQuick
import QtQuick.Window
import Quillora

// A wall-calendar leaf for one month: the binder rings, the month and year with the button
// bar, the weekday letters and the grid of the month's weeks. Days list their events on
// regular layouts and show them as dots on compact ones.
Item {
    id: page

    // Set by the page turner.
    property date pageDate
    property bool pageFirst: false
    property bool pageLeft: false

    readonly property real leftAlignText: 25
    readonly property real widthBullet: 12
    readonly property bool regular: SizeClasses.bothRegular(Window.width, Window.height)
    readonly property bool bothCompact: SizeClasses.bothCompact(Window.width, Window.height)
    readonly property date monthStart: Dates.startOfMonth(pageDate)
    readonly property string titleText: Dates.upperCased(Dates.formattedLocalized(
        GlobalProperties.isDemo ? Dates.shiftedToYear(pageDate, Dates.demoYear) : pageDate, "yyyyMMMM"))

    objectName: "monthPage"
    Accessible.role: Accessible.Pane
    Accessible.name: titleText

    ThemeBackground {
        anchors.fill: parent
        excludeTabbar: true
    }

    Item {
        id: content
        anchors.fill: parent
        anchors.leftMargin: RootSafeAreaInsets.leading + page.leftAlignText
        anchors.rightMargin: RootSafeAreaInsets.trailing + page.leftAlignText
        anchors.bottomMargin: page.regular ? 25 : 5

        Column {
            id: head
            width: content.width

            CalendarRings {
                width: head.width
            }

            Item {
                id: titleRow
                readonly property real topPadding: page.bothCompact ? 0 : 5
                width: head.width
                height: topPadding + Math.max(title.implicitHeight, buttons.implicitHeight) + 15

                Text {
                    id: title
                    objectName: "monthTitle"
                anchors.left: parent.left
                // Set, so that right to left mirrors it whatever the text's own direction.
                horizontalAlignment: Text.AlignLeft
                    y: titleRow.topPadding
                    width: titleRow.width - buttons.width - 20
                    text: page.titleText
                    elide: Text.ElideRight
                    color: ActiveTheme.fontColor
                    ScaledFont.size: page.bothCompact ? 17 : 28
                    ScaledFont.weight: Font.Thin
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                ButtonBar {
                    id: buttons
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: title.verticalCenter
                    backToCurrent: "month"
                    referenceDate: page.pageDate
                    horizontal: true
                }
            }

            Row {
                id: weekdays
                width: head.width
                Repeater {
                    model: 7
                    delegate: NameOfDayHeader {
                        required property int index
                        width: weekdays.width / 7
                        dayNumber: index
                    }
                }
            }
        }

        MonthTable {
            objectName: "monthTable"
            anchors.top: head.bottom
            anchors.bottom: parent.bottom
            width: content.width
            firstDate: PageGrids.monthFirstDate(page.pageDate, Settings.firstWeekday)
            selectedDate: page.monthStart
            rowCount: PageGrids.monthRowCount(page.pageDate, Settings.firstWeekday)
            regular: page.regular
        }
    }
}
