import QtQuick
import Quillora

// The week page's date block: the month name, the year and the week number, upper-cased, one
// under the other in the theme's header weight. In demo mode the year reads as the demo year;
// the month and the week always come from `date` itself. Five quick taps emit
// `tappedFiveTimes`, a press held for 2 seconds without moving more than 10 points
// `longPressed`; the week page decides what they switch.
//     DateInfoHeader { date: page.pageDate; onTappedFiveTimes: … }
Item {
    id: header
    property date date
    signal tappedFiveTimes()
    signal longPressed()

    readonly property string monthText: Dates.upperCased(Dates.formatted(date, "MMMM"))
    readonly property string yearText: Dates.upperCased(Dates.formatted(
        GlobalProperties.isDemo ? Dates.shiftedToYear(date, Dates.demoYear) : date, "yyyy"))
    readonly property string weekText: Dates.upperCased(qsTrId("WEEK %@").arg(Dates.weekOfYearText(date)))

    implicitWidth: column.width
    implicitHeight: column.implicitHeight

    Accessible.role: Accessible.Heading
    Accessible.name: [monthText, yearText, weekText].join(", ")

    Column {
        id: column
        anchors.verticalCenter: parent.verticalCenter
        // As wide as the longest line, every line aligned to the leading edge (the right one in
        // a right-to-left layout): set explicitly, so that mirroring applies and a line does not
        // align by its own script ("2026" would stay left in Hebrew).
        width: Math.max(monthLine.implicitWidth, yearLine.implicitWidth, weekLine.implicitWidth)
        spacing: 0
        Text {
            id: monthLine
            objectName: "monthLine"
            width: column.width
            horizontalAlignment: Text.AlignLeft
            text: header.monthText
            color: ActiveTheme.fontColor
            ScaledFont.size: 17
            ScaledFont.weight: ActiveTheme.headersFontWeight
            Accessible.ignored: true
        }
        Text {
            id: yearLine
            objectName: "yearLine"
            width: column.width
            horizontalAlignment: Text.AlignLeft
            text: header.yearText
            color: ActiveTheme.fontColor
            ScaledFont.size: 15
            ScaledFont.weight: ActiveTheme.headersFontWeight
            Accessible.ignored: true
        }
        Text {
            id: weekLine
            objectName: "weekLine"
            width: column.width
            horizontalAlignment: Text.AlignLeft
            text: header.weekText
            color: ActiveTheme.fontColor
            ScaledFont.size: 15
            ScaledFont.weight: ActiveTheme.headersFontWeight
            Accessible.ignored: true
        }
    }

    TapHandler {
        objectName: "dateInfoGestures"
        longPressThreshold: 2
        dragThreshold: 10
        // Taps come in quick series; every fifth one of a series counts.
        onTapped: if (tapCount % 5 === 0) header.tappedFiveTimes()
        onLongPressed: header.longPressed()
    }
}
