import QtQuick
import Quillora

// One event of a day's list: a bullet in the calendar colour, or a round check box for a
// task, then the row text (times and title), struck through when the task is done and laid
// on a band of the marker colour when the event carries one. A one-line row is one ruling of
// the list tall and its text stands on the ruled line.
//
// A tap on the text (or Enter, or a screen reader's press) raises eventActivated; a tap on
// a task's lead, Space, or the check box itself toggles the task. A row is made for every
// event of every day shown, so all but the check box is one painted item.
EventRowItem {
    id: row

    required property int index
    required event
    required rowText
    required isTask
    required isCompleted
    required calendarColor
    required calendarRimColor
    required markerColor
    required hasMarker
    required property string accessibleName

    readonly property alias checkbox: lead.item

    mirrored: LayoutMirroring.enabled
    color: ActiveTheme.fontColor

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: row.eventActivated(row.event)

    // Only tasks get the (larger) check box; the row takes care of taps on it.
    Loader {
        id: lead
        active: row.isTask
        sourceComponent: ReminderCheckbox {
            objectName: "checkbox"
            x: row.mirrored ? row.width - row.checkboxRect.right : row.checkboxRect.x
            y: row.checkboxRect.y
            width: row.checkboxRect.width
            height: row.checkboxRect.height
            checked: row.isCompleted
            tint: row.calendarColor
            rimColor: row.calendarRimColor
            Accessible.description: row.rowText
            onToggleRequested: row.toggleRequested()
            onActiveFocusChanged: if (activeFocus) row.focusShown(this)
            Keys.onUpPressed: row.moveFocusRequested(-1)
            Keys.onDownPressed: row.moveFocusRequested(1)
        }
    }
}
