import QtQuick
import Quillora

// One week of the month page: a hairline on top, then the seven days from `date`; the last
// row of a regular layout closes the grid with a hairline below.
Item {
    id: row

    property date date
    property date selectedDate
    property bool regular: true
    property bool closing: false
    property MonthEvents monthEvents

    readonly property real lineHeight: 0.5
    readonly property real cellHeight: height - lineHeight - (closing ? lineHeight : 0)

    Rectangle {
        width: row.width
        height: row.lineHeight
        color: ActiveTheme.lineColor
    }

    Repeater {
        model: 7
        delegate: DayOfMonthView {
            required property int index
            readonly property date day: Dates.plusDays(row.date, index)
            objectName: "monthDay_" + Dates.formatted(day, "yyyy-MM-dd")
            // Right to left, the week runs from the right edge like the weekday letters.
            x: (row.LayoutMirroring.enabled ? 6 - index : index) * row.width / 7
            y: row.lineHeight
            width: row.width / 7
            height: row.cellHeight
            date: day
            isSelectedMonth: Dates.month(day) === Dates.month(row.selectedDate)
            lastColumn: index === (row.LayoutMirroring.enabled ? 0 : 6)
            regular: row.regular
            monthEvents: row.monthEvents
            isToday: {
                void Dates.today // evaluated again when the day changes
                return PageGrids.monthCellIsToday(day, row.selectedDate, GlobalProperties.isDemo)
            }
        }
    }

    Rectangle {
        visible: row.closing
        y: row.height - row.lineHeight
        width: row.width
        height: row.lineHeight
        color: ActiveTheme.lineColor
    }
}
