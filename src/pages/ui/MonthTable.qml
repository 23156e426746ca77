import QtQuick
import Quillora

// The month page's grid: the weeks from the week holding the month's first day, four to six
// rows sharing the height.
Item {
    id: table

    property date firstDate
    property date selectedDate
    property int rowCount: 6
    property bool regular: true

    // One query for every day shown; the cells take their rows from it.
    MonthEvents {
        id: shownEvents
        store: EventStoreSingleton
        firstDate: table.firstDate
        dayCount: 7 * table.rowCount
        // The dots stand together by colour; the lists keep the day's order.
        groupByCalendarColor: !table.regular
        eventFilter: GlobalProperties.eventFilter
        isDemo: GlobalProperties.isDemo
        isTaskDemo: GlobalProperties.isTaskDemo
        demoDataHasMarkerColors: GlobalProperties.demoDataHasMarkerColors
        darkAppearance: ActiveTheme.darkAppearance
    }

    Repeater {
        model: table.rowCount
        delegate: MonthRow {
            required property int index
            readonly property real pitch: (table.height - (table.regular ? 0.5 : 0)) / table.rowCount
            y: index * pitch
            width: table.width
            height: pitch + (closing ? 0.5 : 0)
            date: Dates.plusDays(table.firstDate, 7 * index)
            selectedDate: table.selectedDate
            regular: table.regular
            monthEvents: shownEvents
            closing: table.regular && index === table.rowCount - 1
        }
    }
}
