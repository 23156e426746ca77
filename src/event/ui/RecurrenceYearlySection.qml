import QtQuick
import QtQuick.Controls
import Quillora

// A yearly rule's months, and its weekday form behind the "DAYS_OF_WEEK" switch (positions and
// weekdays); shown only while the frequency is yearly.
Column {
    id: section
    property DraftEvent draftEvent
    readonly property bool weekdayForm: draftEvent ? draftEvent.draftRecurrenceRule.daysOfWeekInYearModeEnabled : false
    visible: draftEvent !== null && draftEvent.draftRecurrenceRule.frequency === 3
    spacing: 20

    RecurrenceFormGroup {
        width: parent.width
        MonthOfYearSection {
            draftEvent: section.draftEvent
        }
    }
    RecurrenceFormGroup {
        width: parent.width
        Item {
            width: parent.width
            height: Math.max(44, weekdaySwitch.implicitHeight)
            Text {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("DAYS_OF_WEEK")
                color: ActiveTheme.fontColor
                ScaledFont.size: 17
            }
            Switch {
                id: weekdaySwitch
                objectName: "daysOfWeekSwitch"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                checked: section.weekdayForm
                Accessible.name: qsTrId("DAYS_OF_WEEK")
                // The theme's colours, not the desktop's.
                palette.window: ActiveTheme.backgroundFillColor
                palette.windowText: ActiveTheme.fontColor
                palette.base: ActiveTheme.backgroundFillColor
                palette.text: ActiveTheme.fontColor
                palette.button: ActiveTheme.backgroundFillColor
                palette.buttonText: ActiveTheme.fontColor
                palette.highlight: ActiveTheme.accentColor
                palette.highlightedText: ActiveTheme.accentColor.hslLightness > 0.75 ? ActiveTheme.backgroundFillColor : "white"
                onToggled: section.draftEvent.draftRecurrenceRule.daysOfWeekInYearModeEnabled = checked
            }
        }
        PositionsSection {
            visible: section.weekdayForm
            draftEvent: section.draftEvent
        }
        DayOfTheWeekSection {
            visible: section.weekdayForm
            width: parent.width
            draftEvent: section.draftEvent
            inlineStyle: true
        }
    }
}
