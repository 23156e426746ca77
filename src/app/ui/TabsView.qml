import QtQuick
import QtQuick.Layouts
import Quillora

// The whole window once calendar access is granted: the content of the selected tab above,
// the program's own tab bar below. The bar's background continues the page background and
// reaches under the bottom safe area while its items stay clear of it.
Item {
    id: tabs

    readonly property color accentColor: "#007aff"
    readonly property color disabledColor: Qt.rgba(0.56, 0.56, 0.58, 1)
    readonly property color pageBackgroundColor: "#fbf8f1"
    readonly property real itemHeight: 50

    // The six items in bar order: tag, label key, icon.
    readonly property var items: [
        { tag: TabEnum.yearView, label: "YEAR", icon: "calendar_view_month" },
        { tag: TabEnum.monthView, label: "MONTH", icon: "calendar_today" },
        { tag: TabEnum.weekView, label: "WEEK", icon: "menu_book" },
        { tag: TabEnum.dayView, label: "DAY", icon: "format_list_bulleted" },
        { tag: TabEnum.search, label: "SEARCH", icon: "search" },
        { tag: TabEnum.settings, label: "SETTINGS", icon: "settings" }
    ]
    readonly property bool selectionHasItem: items.some(item => item.tag === GlobalProperties.tabSelection)

    Rectangle {
        anchors.fill: parent
        color: tabs.pageBackgroundColor
    }

    // Content area: exactly the space above the bar.
    Item {
        id: contentArea
        objectName: "tabContent"
        anchors.top: parent.top
        width: parent.width
        height: parent.height - bar.height
        clip: true

        Text {
            objectName: "emptyView"
            anchors.centerIn: parent
            // No tab has its page yet; every tab (and a selection without a tab) shows the
            // placeholder.
            text: qsTrId("Empty View")
            color: tabs.disabledColor
            font.family: "Noto Sans"
            font.pixelSize: 17
        }
    }

    // Tab bar.
    Item {
        id: bar
        objectName: "tabBar"
        anchors.bottom: parent.bottom
        width: parent.width
        height: tabs.itemHeight + RootSafeAreaInsets.bottom

        Rectangle {
            anchors.fill: parent
            color: tabs.pageBackgroundColor
        }

        Row {
            id: row
            width: parent.width
            height: tabs.itemHeight

            Repeater {
                model: tabs.items
                delegate: Item {
                    id: tabItem
                    required property var modelData
                    readonly property bool selected: GlobalProperties.tabSelection === modelData.tag
                    readonly property color itemColor: selected ? tabs.accentColor : tabs.disabledColor
                    objectName: "tab_" + modelData.label
                    width: row.width / tabs.items.length
                    height: tabs.itemHeight

                    Column {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 7
                        spacing: 0
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 22
                            height: 22
                            text: tabItem.modelData.icon
                            font.family: "Material Icons"
                            font.pixelSize: 22
                            color: tabItem.itemColor
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: qsTrId(tabItem.modelData.label)
                            font.family: "Noto Sans"
                            font.pixelSize: 9
                            color: tabItem.itemColor
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: GlobalProperties.tabSelection = tabItem.modelData.tag
                    }
                }
            }
        }

        // A black rule, 2 points high, centred on the row's top edge.
        Rectangle {
            anchors.horizontalCenter: row.horizontalCenter
            y: row.y - 1
            width: row.width
            height: 2
            color: "black"
        }
    }
}
