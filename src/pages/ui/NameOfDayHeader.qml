import QtQuick
import Quillora

// The letter of one weekday column (0 … 6 from the first weekday), upper-cased. The month
// page sets it thin at 15 points, the year page regular at 8.
Text {
    property int dayNumber: 0
    property real fontSize: 15
    property int fontWeight: Font.Thin

    text: Dates.upperCased(Dates.weekdayHeaderText(dayNumber, Settings.firstWeekday))
    horizontalAlignment: Text.AlignHCenter
    color: ActiveTheme.fontColor
    ScaledFont.size: fontSize
    ScaledFont.weight: fontWeight
    Accessible.ignored: true
}
