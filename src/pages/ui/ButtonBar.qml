import QtQuick
import Quillora

// The small button bar of a calendar page, side by side (`horizontal`) or stacked, in the
// accent colour: the events/tasks filter, whose icon is filled while the filter hides some
// events and which opens the filter sheet; and back-to-current, shown only while the page
// (`referenceDate`, a "year", "month", "week" or "day" page by `backToCurrent`) is not the
// current one, which brings the pages back to today.
//     ButtonBar { backToCurrent: "week"; referenceDate: page.pageDate; horizontal: false }
Item {
    id: bar
    property string backToCurrent: "day"
    property date referenceDate
    property bool horizontal: false

    readonly property bool showsBackToCurrent: !PageRules.isCurrentPeriod(referenceDate, backToCurrent,
                                                                          Settings.firstWeekday, Dates.today)
    // Made on first use: most pages are turned past without anyone opening it.
    property FilterSheet filterSheet: null

    function openFilterSheet(byKeyboard) {
        if (!filterSheet)
            filterSheet = sheetComponent.createObject(bar)
        filterSheet.openedByKeyboard = byKeyboard
        filterSheet.open()
    }

    implicitWidth: grid.implicitWidth
    implicitHeight: grid.implicitHeight

    Grid {
        id: grid
        anchors.centerIn: parent
        columns: bar.horizontal ? 2 : 1
        spacing: 2
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter

        SymbolButton {
            id: filterButton
            objectName: "filterButton"
            symbol: PageRules.filterSymbol(GlobalProperties.eventFilter)
            iconSize: 17
            color: ActiveTheme.accentColor
            accessibleName: qsTrId("FILTER_BUTTON")
            accessibleDescription: GlobalProperties.eventFilter === EventFilter.events ? qsTrId("FILTER_SHOWS_EVENTS")
                                 : GlobalProperties.eventFilter === EventFilter.tasks ? qsTrId("FILTER_SHOWS_TASKS")
                                 : qsTrId("FILTER_SHOWS_BOTH")
            onActivated: byKeyboard => bar.openFilterSheet(byKeyboard)
        }
        SymbolButton {
            objectName: "backToCurrentButton"
            visible: bar.showsBackToCurrent
            symbol: "arrow.uturn.backward"
            iconSize: 17
            color: ActiveTheme.accentColor
            accessibleName: qsTrId("BACK_TO_CURRENT")
            onActivated: GlobalProperties.selectedDate = Dates.startOfDay(Dates.now())
        }
    }

    Component {
        id: sheetComponent
        FilterSheet {
            objectName: "filterSheet"
            onChosen: filter => GlobalProperties.eventFilter = filter
            // A keyboard user who opened the sheet gets the focus back on the filter button.
            onClosed: if (openedByKeyboard) filterButton.forceActiveFocus(Qt.OtherFocusReason)
        }
    }
}
