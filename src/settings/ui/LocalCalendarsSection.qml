import QtQuick
import Quillora

// The calendars on this computer: one row per calendar (its colour, name and number of
// events) that opens the calendar sheet to rename, recolour or delete it, and a row that
// opens the sheet to create a new one.
SettingsSection {
    id: section
    objectName: "localCalendarsSection"
    title: qsTrId("ON_THIS_COMPUTER")
    readonly property alias controller: calendars
    // The calendar sheet, made the first time it is needed.
    readonly property var sheet: sheetLoader.item

    function openSheet(calendar) {
        sheetLoader.active = true
        if (calendar)
            sheetLoader.item.openFor(calendar)
        else
            sheetLoader.item.openForNew()
    }

    CalendarSettingsController { id: calendars }

    Repeater {
        model: calendars.localCalendars
        delegate: SettingsRow {
            id: calendarRow
            required property var modelData
            objectName: "localCalendar_" + modelData.title
            label: modelData.title
            accessibleName: modelData.title + ", " + qsTrId("EVENT_COUNT", modelData.eventCount)
            activatable: true
            chevron: true
            onActivated: section.openSheet(modelData)
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 14
                    radius: 7
                    color: calendarRow.modelData.color
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("EVENT_COUNT", calendarRow.modelData.eventCount)
                    color: section.colors.secondaryLabel
                    ScaledFont.size: 15
                    Accessible.ignored: true
                }
            }
        }
    }
    SettingsRow {
        objectName: "newCalendarRow"
        icon: "plus"
        label: qsTrId("NEW_CALENDAR")
        labelColor: section.colors.accent
        activatable: true
        separator: false
        onActivated: section.openSheet(null)
    }

    Loader {
        id: sheetLoader
        active: false
        sourceComponent: CalendarEditSheet {
            controller: calendars
        }
    }
}
