import QtQuick
import QtQuick.Window
import Quillora

// A wall-calendar leaf for one year: the binder rings, the year with the button bar, and the
// twelve months as small grids in 3 × 4, 4 × 3 or 6 × 2, whichever suits the space best.
// Today's number sits on a filled circle; a tap on a month opens it on the month tab.
Item {
    id: page

    // Set by the page turner.
    property date pageDate
    property bool pageFirst: false
    property bool pageLeft: false

    readonly property real leftAlignText: 25
    readonly property bool noneCompact: SizeClasses.bothRegular(Window.width, Window.height)
    readonly property date yearStart: Dates.startOfYear(pageDate)
    readonly property var layout: PageGrids.yearLayout(months.width, months.height)
    readonly property string titleText: Dates.upperCased(Dates.formatted(
        GlobalProperties.isDemo ? Dates.shiftedToYear(pageDate, Dates.demoYear) : pageDate, "yyyy"))

    objectName: "yearPage"
    Accessible.role: Accessible.Pane
    Accessible.name: titleText

    // Today's colours: those of a filled day title bar marking today.
    DayTitleBarStyle {
        id: todayColors
        theme: ActiveTheme
        isToday: true
        outline: false
    }

    ThemeBackground {
        anchors.fill: parent
        excludeTabbar: true
    }

    Item {
        id: content
        anchors.fill: parent
        anchors.leftMargin: RootSafeAreaInsets.leading
        anchors.rightMargin: RootSafeAreaInsets.trailing

        CalendarRings {
            id: rings
            width: content.width
        }

        Item {
            id: titleRow
            anchors.top: rings.bottom
            anchors.topMargin: 5
            x: page.leftAlignText
            width: content.width - 2 * page.leftAlignText
            height: Math.max(title.implicitHeight, buttons.implicitHeight)

            Text {
                id: title
                objectName: "yearTitle"
                anchors.left: parent.left
                // Set, so that right to left mirrors it whatever the text's own direction.
                horizontalAlignment: Text.AlignLeft
                width: titleRow.width - buttons.width - 20
                text: page.titleText
                color: ActiveTheme.fontColor
                ScaledFont.size: 28
                ScaledFont.weight: Font.Thin
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            ButtonBar {
                id: buttons
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: title.verticalCenter
                backToCurrent: "year"
                referenceDate: page.pageDate
                horizontal: true
            }
        }

        // The space the months get.
        Item {
            id: months
            anchors.top: titleRow.bottom
            anchors.bottom: parent.bottom
            width: content.width

            // Months are made once the space has its size: the layout depends on it, and
            // months made for the layout of an empty space would be made again at once.
            Repeater {
                model: months.width > 0 && months.height > 0 ? page.layout.rows : 0
                delegate: YearRow {
                    required property int index
                    readonly property real pitch: months.height / page.layout.rows
                    y: index * pitch
                    width: months.width
                    height: pitch - 5
                    selectedDate: Dates.plusMonths(page.yearStart, index * page.layout.columns)
                    nrOfColumns: page.layout.columns
                    dayPadding: page.noneCompact ? 5 : 1
                    showWeekdays: page.noneCompact
                    todayStyle: todayColors
                }
            }
        }
    }
}
