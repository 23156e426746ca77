import QtQuick
import Quillora

// A graphical month picker in the theme: the month's title with previous and next buttons,
// the weekday names from the first weekday of the settings, and six weeks of days. A tap or
// click on a day picks it; the mouse wheel and PageUp/PageDown turn the month; the arrow keys
// move the highlighted day (across months) and Enter, Return or Space pick it.
//     DatePicker { date: draft.startDate; onPicked: day => … }
FocusScope {
    id: picker
    // The chosen date; its day is marked.
    property date date
    // The day the keyboard highlights; follows `date` until the keys move it.
    property date cursor: date
    onDateChanged: cursor = date
    // Outline the picker in red (an end before its start).
    property bool invalid: false
    signal picked(date day)

    property int shownYear: cursor.getFullYear()
    property int shownMonth: cursor.getMonth() + 1
    onCursorChanged: {
        shownYear = cursor.getFullYear()
        shownMonth = cursor.getMonth() + 1
    }
    readonly property var cells: DatePickerRules.monthCells(shownYear, shownMonth, Settings.firstWeekday)
    readonly property real cellSize: Math.max(36, Math.floor(width / 7))

    function turnMonth(step) {
        let m = shownMonth + step
        let y = shownYear
        if (m < 1) { m = 12; y -= 1 }
        if (m > 12) { m = 1; y += 1 }
        shownYear = y
        shownMonth = m
    }
    function moveCursor(days) {
        const d = new Date(cursor.getFullYear(), cursor.getMonth(), cursor.getDate() + days, 12)
        cursor = d
    }

    implicitWidth: 7 * 44
    implicitHeight: header.height + names.height + 6 * cellSize + 8
    activeFocusOnTab: true
    Accessible.role: Accessible.Table
    Accessible.name: DatePickerRules.monthTitle(shownYear, shownMonth)

    Keys.onPressed: event => {
        const steps = { [Qt.Key_Left]: Qt.application.layoutDirection === Qt.RightToLeft ? 1 : -1,
                        [Qt.Key_Right]: Qt.application.layoutDirection === Qt.RightToLeft ? -1 : 1,
                        [Qt.Key_Up]: -7, [Qt.Key_Down]: 7 }
        if (event.key in steps) {
            picker.moveCursor(steps[event.key])
        } else if (event.key === Qt.Key_PageUp || event.key === Qt.Key_PageDown) {
            const d = new Date(cursor.getFullYear(), cursor.getMonth() + (event.key === Qt.Key_PageUp ? -1 : 1),
                               1, 12)
            const last = new Date(d.getFullYear(), d.getMonth() + 1, 0).getDate()
            d.setDate(Math.min(cursor.getDate(), last))
            cursor = d
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            picker.picked(cursor)
        } else {
            return
        }
        event.accepted = true
    }

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: "transparent"
        border.width: 1
        border.color: picker.invalid ? "#e53935" : "transparent"
    }

    Item {
        id: header
        width: parent.width
        height: 40
        Text {
            objectName: "monthTitle"
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: 10
            text: DatePickerRules.monthTitle(picker.shownYear, picker.shownMonth)
            color: ActiveTheme.fontColor
            font.weight: Font.DemiBold
            ScaledFont.size: 16
        }
        SymbolButton {
            id: previous
            objectName: "previousMonth"
            anchors.right: next.left
            anchors.verticalCenter: parent.verticalCenter
            symbol: "chevron.left"
            iconSize: 22
            activeFocusOnTab: false
            accessibleName: qsTrId("PREVIOUS_MONTH")
            onActivated: picker.turnMonth(-1)
        }
        SymbolButton {
            id: next
            objectName: "nextMonth"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            symbol: "chevron.right"
            iconSize: 22
            activeFocusOnTab: false
            accessibleName: qsTrId("NEXT_MONTH")
            onActivated: picker.turnMonth(1)
        }
    }

    Row {
        id: names
        anchors.top: header.bottom
        height: 22
        Repeater {
            model: DatePickerRules.weekdayNames(Settings.firstWeekday)
            Text {
                width: picker.cellSize
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                color: ActiveTheme.fontColor
                opacity: 0.6
                ScaledFont.size: 12
            }
        }
    }

    Grid {
        id: grid
        objectName: "dayGrid"
        anchors.top: names.bottom
        columns: 7
        Repeater {
            model: picker.cells
            Item {
                id: cell
                readonly property date day: modelData
                readonly property bool inMonth: day.getMonth() + 1 === picker.shownMonth
                readonly property bool chosen: DatePickerRules.sameDay(day, picker.date)
                readonly property bool highlighted: picker.activeFocus && DatePickerRules.sameDay(day, picker.cursor)
                readonly property bool today: DatePickerRules.sameDay(day, Dates.now())
                objectName: "day_" + day.getFullYear() + "_" + (day.getMonth() + 1) + "_" + day.getDate()
                width: picker.cellSize
                height: picker.cellSize
                Accessible.role: Accessible.Cell
                Accessible.name: day.toLocaleDateString(Qt.locale(), Locale.LongFormat)
                Accessible.selected: chosen
                Accessible.onPressAction: picker.picked(day)
                Rectangle {
                    anchors.centerIn: parent
                    width: Math.min(parent.width, parent.height) - 4
                    height: width
                    radius: width / 2
                    color: cell.chosen ? ActiveTheme.accentColor : "transparent"
                    border.width: cell.highlighted ? 2 : 0
                    border.color: ActiveTheme.fontColor
                }
                Text {
                    anchors.centerIn: parent
                    text: cell.day.getDate()
                    color: cell.chosen ? ActiveTheme.backgroundFillColor
                                       : cell.today ? ActiveTheme.accentColor : ActiveTheme.fontColor
                    opacity: cell.inMonth ? 1 : 0.35
                    font.weight: cell.today || cell.chosen ? Font.Bold : Font.Normal
                    ScaledFont.size: 16
                }
                TapHandler {
                    onTapped: {
                        picker.cursor = cell.day
                        picker.picked(cell.day)
                    }
                }
            }
        }
    }

    WheelHandler {
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        property real rest: 0
        onWheel: event => {
            rest += event.angleDelta.y
            while (Math.abs(rest) >= 120) {
                picker.turnMonth(rest > 0 ? -1 : 1)
                rest -= rest > 0 ? 120 : -120
            }
        }
    }
}
