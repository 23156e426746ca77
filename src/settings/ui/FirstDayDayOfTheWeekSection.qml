import QtQuick
import Quillora

// The first day of the week for the pages: the seven weekdays, Sunday first, by name.
SettingsPickerRow {
    required property SettingsController controller
    objectName: "firstWeekdayPicker"
    icon: "square.stack"
    label: qsTrId("FIRST_DAY_OF_WEEK")
    options: controller.weekdayNames
    currentIndex: controller.firstWeekdayPosition
    onPicked: index => controller.chooseFirstWeekday(index)
}
