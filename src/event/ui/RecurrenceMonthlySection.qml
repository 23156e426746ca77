import QtQuick
import Quillora

// A monthly rule's days: by day of the month ("EACH", a grid of days) or by weekday ("ON_THE...",
// positions and weekdays); shown only while the frequency is monthly.
RecurrenceFormGroup {
    id: section
    property DraftEvent draftEvent
    readonly property var recurrenceModeMappings: RecurrenceOptions.monthRecurrenceModeMappings()
    readonly property int mode: draftEvent ? draftEvent.draftRecurrenceRule.monthRecurrenceMode : 0
    visible: draftEvent !== null && draftEvent.draftRecurrenceRule.frequency === 2

    RecurrenceSegmentedPicker {
        objectName: "monthModePicker"
        width: parent.width
        labelText: qsTrId("RECURRENCE_MODE")
        texts: section.recurrenceModeMappings.map(m => m.text)
        currentIndex: section.recurrenceModeMappings.findIndex(m => m.mode === section.mode)
        onActivated: index => section.draftEvent.draftRecurrenceRule.monthRecurrenceMode
                     = section.recurrenceModeMappings[index].mode
    }
    DayOfTheMonthSection {
        visible: section.mode === MonthRecurrenceMode.daysOfMonth
        draftEvent: section.draftEvent
    }
    PositionsSection {
        visible: section.mode === MonthRecurrenceMode.daysOfWeek
        draftEvent: section.draftEvent
    }
    DayOfTheWeekSection {
        visible: section.mode === MonthRecurrenceMode.daysOfWeek
        width: parent.width
        draftEvent: section.draftEvent
        inlineStyle: true
    }
}
