import QtQuick
import Quillora

// The title bar of one day: the day's name on a capsule, and a plus button for a new event.
// A tap, click, Enter or Space on the bar opens that day on the day tab. Today is marked: a
// clear capsule with an accent outline in the regular (tablet) layout, a filled capsule in the
// today colours otherwise. The marking is decided when the bar is made (in demo mode the first
// day of each week counts as today) and kept current by a timer every 60 seconds. The bar
// answers taps above its bottom 10 points only.
//     DayTitleBar { date: day; onPlusClicked: date => … }
Item {
    id: bar
    property date date
    property bool isDemo: GlobalProperties.isDemo
    property real fontSize: 13
    property real plusPadding: 15
    property real textVerticalPadding: 3
    property real leftAlignText: 25
    property bool plusAvailable: true
    // "short" (day number and weekday) or "full" (the locale's full date).
    property string dateStyle: "short"
    signal plusClicked(date date)

    property bool isToday: false
    readonly property bool todayIsOutline: SizeClasses.bothRegular(Window.width, Window.height)
    readonly property bool isHovering: hover.hovered
    readonly property string titleText: PageRules.dayTitleBarText(date, dateStyle)

    function markTodayAtStart() {
        isToday = PageRules.isTodayMarkedAtStart(date, isDemo, Dates.now())
    }
    function refreshToday() {
        isToday = Dates.isSameDay(Dates.now(), date)
    }
    function openDay() {
        GlobalProperties.selectedDate = bar.date
        GlobalProperties.tabSelection = TabEnum.dayView
    }

    // A bar shown for another date (or in another mode) is a new bar: its marking starts over.
    Component.onCompleted: markTodayAtStart()
    onDateChanged: markTodayAtStart()
    onIsDemoChanged: markTodayAtStart()

    implicitWidth: bar.leftAlignText + label.implicitWidth + plusPart.width
    implicitHeight: label.implicitHeight

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: isToday ? qsTrId("DAY_TODAY %@").arg(PageRules.dayTitleBarSpokenText(date, dateStyle))
                             : PageRules.dayTitleBarSpokenText(date, dateStyle)
    Accessible.focusable: true
    Accessible.onPressAction: bar.openDay()
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            event.accepted = true
            bar.openDay()
        }
    }

    Timer {
        objectName: "todayTimer"
        interval: 60 * 1000
        repeat: true
        running: bar.visible
        onTriggered: bar.refreshToday()
    }

    DayTitleBarStyle {
        id: style
        theme: ActiveTheme
        isToday: bar.isToday
        outline: bar.todayIsOutline
    }

    // Its outline is the bar's edge; the stroke is centred on it.
    RoundedCornersShape {
        objectName: "titleBarShape"
        anchors.fill: parent
        anchors.margins: -strokeWidth / 2
        topLeft: 50
        topRight: 50
        bottomLeft: 50
        bottomRight: 50
        fillColor: style.fillColor
        strokeColor: style.strokeColor
        strokeWidth: 2
        miterLimit: 10
    }

    InsettableRectangle {
        objectName: "titleBarHitArea"
        anchors.fill: parent
        bottomInset: 10
        TapHandler {
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onTapped: bar.openDay()
        }
        HoverHandler {
            id: hover
            cursorShape: Qt.PointingHandCursor
        }
    }

    Text {
        id: label
        objectName: "titleBarText"
        anchors.left: parent.left
        anchors.leftMargin: bar.leftAlignText
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, Math.max(0, bar.width - bar.leftAlignText - plusPart.width))
        text: bar.titleText
        color: style.textColor
        elide: Text.ElideRight
        maximumLineCount: 1
        topPadding: bar.textVerticalPadding
        bottomPadding: bar.textVerticalPadding
        ScaledFont.size: bar.fontSize
        ScaledFont.weight: ActiveTheme.headersFontWeight
        Accessible.ignored: true
    }

    // The plus part: the button, then the plus padding before the trailing edge.
    Item {
        id: plusPart
        anchors.right: parent.right
        width: bar.plusAvailable ? plusButton.width + bar.plusPadding : 0
        height: parent.height
        visible: bar.plusAvailable
        SymbolButton {
            id: plusButton
            objectName: "plusButton"
            anchors.left: parent.left
            width: iconSize + 10
            height: parent.height
            symbol: "plus"
            iconSize: Math.round(bar.fontSize * 1.5)
            color: style.plusColor
            accessibleName: qsTrId("NEW_EVENT")
            onActivated: bar.plusClicked(bar.date)
        }
    }

    FocusRing {
        radius: height / 2
    }
}
