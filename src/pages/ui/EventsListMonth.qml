import QtQuick
import Quillora

// A month cell's events in small type, by start time and then calendar, titles without
// times. The cell clips what does not fit; there is no "more" marker. The rows only show:
// the whole cell is one tap area.
Item {
    id: list

    property date date
    property real fontSize: 10
    property real verticalSpacing: 2
    property real bulletPadding: 2

    readonly property alias count: rowsModel.count

    clip: true
    Accessible.ignored: true

    DayEventsModel {
        id: rowsModel
        store: EventStoreSingleton
        date: list.date
        followSortSettings: false
        useTime: false
        eventFilter: GlobalProperties.eventFilter
        isDemo: GlobalProperties.isDemo
        isTaskDemo: GlobalProperties.isTaskDemo
        demoDataHasMarkerColors: GlobalProperties.demoDataHasMarkerColors
        darkAppearance: ActiveTheme.darkAppearance
    }

    Column {
        width: list.width
        Repeater {
            model: rowsModel
            delegate: EventRow {
                x: 0.5
                width: Math.max(0, list.width - 1)
                fontSize: list.fontSize
                verticalSpacing: list.verticalSpacing
                bulletPadding: list.bulletPadding
                enabled: false
                activeFocusOnTab: false
                Accessible.ignored: true
            }
        }
    }
}
