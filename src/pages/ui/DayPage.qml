import QtQuick
import QtQuick.Window
import Quillora

// One diary page for one day: the date header with the button bar, the day's title bar,
// its event list on ruled paper, the theme's header picture, over the right-hand page
// background with the page shadow and rings at the spine (the left edge).
Item {
    id: page

    // Set by the page turner.
    property date pageDate
    property bool pageFirst: false
    property bool pageLeft: false

    readonly property bool bothRegular: SizeClasses.bothRegular(Window.width, Window.height)
    readonly property real trailingA: bothRegular ? 40 : 15
    readonly property bool showHeaderPicture: Settings.showThemeHeaderImage && ActiveTheme.hasHeaderImage
    readonly property real listCapHeight: listMetrics.capHeight

    objectName: "dayPage"
    Accessible.role: Accessible.Pane
    Accessible.name: Dates.fullDateText(pageDate)

    // The list's font, to line its text up under the header: 65 − (cap height + 27).
    EventListMetrics {
        id: listMetrics
        fontSize: 17
        verticalSpacing: 15
        bulletPadding: 12
    }

    PageBackground {
        anchors.fill: parent
        isLeftPage: false
    }

    // The page content, inside the window's horizontal safe areas.
    Item {
        id: content
        anchors.fill: parent
        anchors.leftMargin: RootSafeAreaInsets.leading
        anchors.rightMargin: RootSafeAreaInsets.trailing
        anchors.bottomMargin: page.bothRegular ? 20 : 0

        // The theme's header picture sits at the corner its placement names, behind the text.
        HeaderImageView {
            id: headerPicture
            readonly property int alignment: ActiveTheme.hasHeaderImage ? ActiveTheme.headerAlignment
                                                                         : (Qt.AlignBottom | Qt.AlignRight)
            visible: page.showHeaderPicture
            themeString: ActiveTheme.themeString
            containerWidth: content.width
            width: implicitWidth
            height: implicitHeight
            anchors.left: (alignment & Qt.AlignLeft) ? parent.left : undefined
            anchors.leftMargin: 65
            anchors.right: (alignment & Qt.AlignLeft) ? undefined : parent.right
            anchors.rightMargin: (page.bothRegular ? 45 : 20) + 15
            anchors.top: (alignment & Qt.AlignTop) ? parent.top : undefined
            anchors.bottom: (alignment & Qt.AlignTop) ? undefined : parent.bottom
            anchors.bottomMargin: 7
        }

        Column {
            id: column
            anchors.fill: parent

            // Date header: month and year, week number, day of the year; the button bar.
            Item {
                id: headerRow
                width: column.width
                height: headerLines.height + 60

                Column {
                    id: headerLines
                    anchors.left: parent.left
                    anchors.leftMargin: 65
                    y: 30
                    // As wide as the longest line, each line aligned to the leading edge.
                    width: Math.max(monthLine.implicitWidth, weekLine.implicitWidth, dayLine.implicitWidth)
                    objectName: "dayDateHeader"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: monthLine.text + ", " + weekLine.text + ", " + dayLine.text

                    Text {
                        id: monthLine
                        width: headerLines.width
                        horizontalAlignment: Text.AlignLeft
                        text: Dates.upperCased(Dates.formattedLocalized(GlobalProperties.isDemo
                                                       ? Dates.shiftedToYear(page.pageDate, Dates.demoYear)
                                                       : page.pageDate, "yyyyMMMM"))
                        color: ActiveTheme.fontColor
                        ScaledFont.size: 17
                        ScaledFont.weight: ActiveTheme.headersFontWeight
                    }
                    Text {
                        id: weekLine
                        width: headerLines.width
                        horizontalAlignment: Text.AlignLeft
                        text: Dates.upperCased(qsTrId("WEEK %@").arg(Dates.weekOfYearText(page.pageDate)))
                        color: ActiveTheme.fontColor
                        ScaledFont.size: 15
                        ScaledFont.weight: ActiveTheme.headersFontWeight
                    }
                    Text {
                        id: dayLine
                        width: headerLines.width
                        horizontalAlignment: Text.AlignLeft
                        text: Dates.upperCased(qsTrId("DAY %@").arg(Dates.dayOfYear(page.pageDate)))
                        color: ActiveTheme.fontColor
                        ScaledFont.size: 15
                        ScaledFont.weight: ActiveTheme.headersFontWeight
                    }

                    // Five taps in quick succession switch the task demonstration on or off.
                    TapHandler {
                        property int count: 0
                        onTapped: {
                            count = (tapTimer.running ? count : 0) + 1
                            tapTimer.restart()
                            if (count >= 5) {
                                count = 0
                                GlobalProperties.isTaskDemo = !GlobalProperties.isTaskDemo
                                GlobalProperties.isDemo = GlobalProperties.isTaskDemo
                            }
                        }
                    }
                    Timer {
                        id: tapTimer
                        interval: 600
                    }
                }

                ButtonBar {
                    anchors.right: parent.right
                    anchors.rightMargin: 25 + page.trailingA
                    y: 30 + 3
                    backToCurrent: "day"
                    referenceDate: page.pageDate
                    horizontal: false
                }
            }

            DayTitleBar {
                id: titleBar
                x: 40
                width: column.width - 40 - page.trailingA
                date: page.pageDate
                isDemo: GlobalProperties.isDemo
                fontSize: 20
                plusPadding: 25
                textVerticalPadding: 5
                leftAlignText: 25
                plusAvailable: true
                dateStyle: "short"
                onPlusClicked: date => list.openNewEventDialog(date)
            }

            EventsList {
                id: list
                x: 65 - (page.listCapHeight + 27)
                width: column.width - x - (page.bothRegular ? 25 : 0)
                height: column.height - headerRow.height - titleBar.height
                date: page.pageDate
                fontSize: 17
                verticalSpacing: 15
                bulletPadding: 12
            }
        }
    }

    PageShadow {
        anchors.fill: parent
        isLeftPage: false
    }
    PageMiddleRings {
        anchors.fill: parent
        isLeftPage: false
    }
}
