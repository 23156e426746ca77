import QtQuick
import Quillora

// Opens the calendar chooser that picks the calendar new events go to.
SettingsRow {
    objectName: "defaultCalendarRow"
    icon: "calendar.circle"
    label: qsTrId("DEFAULT_CALENDAR")
    activatable: true
    chevron: true
}
