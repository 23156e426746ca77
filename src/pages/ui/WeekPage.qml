import QtQuick
import QtQuick.Window
import Quillora

// One page of a week spread. The page holding the first part of the week shows the header
// (month, year, week number, button bar) and the week's first three days; the other page
// shows the last four days. Each day is a title bar above that day's event list.
Item {
    id: page

    // Set by the page turner.
    property date pageDate
    property bool pageFirst: false
    property bool pageLeft: false

    readonly property real widthBullet: 12
    readonly property bool bothRegular: SizeClasses.bothRegular(Window.width, Window.height)
    readonly property int dayCount: pageFirst ? 3 : 4
    readonly property bool showHeaderPicture: Settings.showThemeHeaderImage && ActiveTheme.hasHeaderImage

    objectName: pageFirst ? "weekPageFirst" : "weekPageSecond"
    Accessible.role: Accessible.Pane
    Accessible.name: qsTrId("WEEK %@").arg(Dates.weekOfYearText(pageDate)) + ", "
                     + Dates.fullDateText(pageDate) + " – " + Dates.fullDateText(Dates.plusDays(pageDate, dayCount - 1))

    PageBackground {
        anchors.fill: parent
        isLeftPage: page.pageLeft
    }

    Column {
        id: column
        anchors.fill: parent
        anchors.leftMargin: page.pageLeft ? RootSafeAreaInsets.leading : 0
        anchors.rightMargin: page.pageLeft ? 0 : RootSafeAreaInsets.trailing
        // The page without the header starts a little below its top edge, so that its first
        // title bar (and today's outline around it) is not cut by the edge.
        anchors.topMargin: page.pageFirst ? 0 : (page.bothRegular ? 10 : 6)

        // The header block, on the first page only.
        Item {
            id: header
            visible: page.pageFirst
            width: column.width
            height: visible ? headerRow.height : 0
            readonly property real sidePadding: page.bothRegular ? 40 : 25

            HeaderImageView {
                id: headerPicture
                readonly property real bottomPadding: page.bothRegular ? 10 : 3
                readonly property real trailingPadding: page.bothRegular ? 35 : 0
                readonly property int alignment: ActiveTheme.hasHeaderImage ? ActiveTheme.headerAlignment
                                                                             : (Qt.AlignBottom | Qt.AlignRight)
                visible: page.showHeaderPicture
                themeString: ActiveTheme.themeString
                containerWidth: column.width - header.sidePadding - trailingPadding
                width: implicitWidth
                height: implicitHeight
                anchors.left: (alignment & Qt.AlignLeft) ? parent.left : undefined
                anchors.leftMargin: header.sidePadding
                anchors.right: (alignment & Qt.AlignLeft) ? undefined : parent.right
                anchors.rightMargin: trailingPadding
                anchors.top: (alignment & Qt.AlignTop) ? parent.top : undefined
                anchors.bottom: (alignment & Qt.AlignTop) ? undefined : parent.bottom
                anchors.bottomMargin: bottomPadding
            }

            Item {
                id: headerRow
                width: header.width
                height: Math.max(dateInfo.height, buttons.height + 3) + 2 * header.sidePadding

                DateInfoHeader {
                    id: dateInfo
                    objectName: "weekDateInfoHeader"
                    anchors.left: parent.left
                    anchors.leftMargin: header.sidePadding
                    y: header.sidePadding
                    date: page.pageDate
                    // Five taps switch the demonstration on or off; a long press switches the
                    // demonstration's marker colours.
                    onTappedFiveTimes: {
                        GlobalProperties.isDemo = !GlobalProperties.isDemo
                        GlobalProperties.isTaskDemo = false
                    }
                    onLongPressed: GlobalProperties.demoDataHasMarkerColors = !GlobalProperties.demoDataHasMarkerColors
                }

                ButtonBar {
                    id: buttons
                    anchors.right: parent.right
                    anchors.rightMargin: header.sidePadding
                    y: header.sidePadding + 3
                    backToCurrent: "week"
                    referenceDate: page.pageDate
                    horizontal: false
                }
            }
        }

        Repeater {
            model: page.dayCount
            delegate: WeekDay {
                required property int index
                width: column.width
                height: (column.height - header.height) / page.dayCount
                date: Dates.plusDays(page.pageDate, index)
                bothRegular: page.bothRegular
                widthBullet: page.widthBullet
            }
        }
    }

    PageShadow {
        anchors.fill: parent
        isLeftPage: page.pageLeft
    }
    PageMiddleRings {
        anchors.fill: parent
        isLeftPage: page.pageLeft
    }
}
