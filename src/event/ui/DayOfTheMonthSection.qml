import QtQuick
import Quillora

// The days of the month as a ruled grid of 7 columns over 1 … 31.
Item {
    id: section
    property DraftEvent draftEvent
    readonly property var options: Array.from({ length: 31 }, (_, i) => i + 1)

    implicitWidth: grid.implicitWidth
    implicitHeight: grid.implicitHeight

    GridSelectionView {
        id: grid
        objectName: "dayOfMonthGrid"
        options: section.options
        columnCount: 7
        selected: section.draftEvent ? section.draftEvent.draftRecurrenceRule.daysOfTheMonthList : []
        onEdited: set => section.draftEvent.draftRecurrenceRule.daysOfTheMonthList = set
    }
}
