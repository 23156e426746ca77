import QtQuick
import Quillora

// The months of a yearly rule: a ruled grid of 6 columns over the short month names.
Item {
    id: section
    property DraftEvent draftEvent
    readonly property var options: Array.from({ length: 12 }, (_, i) => i + 1)
    readonly property var labels: RecurrenceOptions.monthLabels()
    readonly property bool shown: draftEvent !== null && draftEvent.draftRecurrenceRule.frequency === 3

    visible: shown
    implicitWidth: shown ? grid.implicitWidth : 0
    implicitHeight: shown ? grid.implicitHeight : 0

    GridSelectionView {
        id: grid
        objectName: "monthGrid"
        options: section.options
        optionToString: m => section.labels[m - 1]
        columnCount: 6
        selected: section.draftEvent ? section.draftEvent.draftRecurrenceRule.monthsOfTheYearList : []
        onEdited: set => section.draftEvent.draftRecurrenceRule.monthsOfTheYearList = set
    }
}
