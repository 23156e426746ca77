import QtQuick
import Quillora

// Which of the matching days count: a ruled grid of 6 columns over 1st … 5th and last.
Item {
    id: section
    property DraftEvent draftEvent
    readonly property var positionMappings: RecurrenceOptions.positionOptions().map(
        p => ({ position: p, label: RecurrenceOptions.positionLabel(p) }))

    implicitWidth: grid.implicitWidth
    implicitHeight: grid.implicitHeight

    GridSelectionView {
        id: grid
        objectName: "positionsGrid"
        options: section.positionMappings.map(m => m.position)
        optionToString: p => section.positionMappings.find(m => m.position === p).label
        columnCount: 6
        selected: section.draftEvent ? section.draftEvent.draftRecurrenceRule.setPositionsList : []
        onEdited: set => section.draftEvent.draftRecurrenceRule.setPositionsList = set
    }
}
