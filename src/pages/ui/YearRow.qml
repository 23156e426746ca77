import QtQuick
import Quillora

// One row of month blocks on the year page, from `selectedDate` (the row's first month), each
// block centred in an equal share of the row.
Item {
    id: row

    property date selectedDate
    property real dayPadding: 5
    property int nrOfColumns: 3
    property bool showWeekdays: true
    property DayTitleBarStyle todayStyle

    readonly property real dayStringWidth: PageGrids.yearDayStringWidth()

    Repeater {
        model: row.nrOfColumns
        delegate: YearMonthTable {
            required property int index
            readonly property date month: Dates.plusMonths(row.selectedDate, index)
            objectName: "yearMonth_" + Dates.formatted(month, "yyyy-MM")
            readonly property int column: row.LayoutMirroring.enabled ? row.nrOfColumns - 1 - index : index
            x: (column + 0.5) * row.width / row.nrOfColumns - width / 2
            y: (row.height - height) / 2
            width: implicitWidth
            height: implicitHeight
            selectedDate: month
            dayStringWidth: row.dayStringWidth
            dayPadding: row.dayPadding
            showWeekdays: row.showWeekdays
            todayStyle: row.todayStyle
        }
    }
}
