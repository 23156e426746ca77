import QtQuick
import Quillora

// The weekdays of a weekly rule; shown only while the frequency is weekly.
RecurrenceFormGroup {
    id: section
    property DraftEvent draftEvent
    visible: draftEvent !== null && draftEvent.draftRecurrenceRule.frequency === 1
    padding: 0

    DayOfTheWeekSection {
        width: parent.width
        draftEvent: section.draftEvent
        inlineStyle: true
    }
}
