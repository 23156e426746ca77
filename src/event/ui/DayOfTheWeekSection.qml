import QtQuick
import Quillora

// The weekdays of the rule: inline a list of toggles over Sunday … Saturday, otherwise a row
// ("DAY_OF_WEEK") that opens that list. Week numbers of stored entries are not shown; a change
// writes plain weekdays.
Item {
    id: section
    property DraftEvent draftEvent
    property bool inlineStyle: true
    readonly property var options: [1, 2, 3, 4, 5, 6, 7]
    readonly property var labels: RecurrenceOptions.weekdayLabels()
    readonly property var chosen: draftEvent ? draftEvent.draftRecurrenceRule.weekdays : []

    implicitWidth: 320
    implicitHeight: inlineStyle ? list.implicitHeight : selector.implicitHeight

    function write(set) {
        section.draftEvent.draftRecurrenceRule.weekdays = set
    }

    MultiSelectionView {
        id: list
        objectName: "weekdayList"
        visible: section.inlineStyle
        width: parent.width
        isInlineStyle: true
        options: section.options
        optionToString: d => section.labels[d - 1]
        selected: section.chosen
        onEdited: set => section.write(set)
    }
    MultiSelector {
        id: selector
        visible: !section.inlineStyle
        width: parent.width
        labelText: qsTrId("DAY_OF_WEEK")
        options: section.options
        optionToString: d => section.labels[d - 1]
        selected: section.chosen
        onEdited: set => section.write(set)
    }
}
