import QtQuick
import Quillora

// The whole window once calendar access is granted: the content of the selected tab above,
// the program's own tab bar below. The bar's background continues the page background and
// reaches under the bottom safe area while its items stay clear of it.
Item {
    id: tabs

    readonly property real itemHeight: 50
    readonly property real barHeight: itemHeight + RootSafeAreaInsets.bottom

    // The six items in bar order: tag, label key, icon, and whether the icon is one of the
    // program's own pictures rather than a symbol.
    readonly property var items: [
        { tag: TabEnum.yearView, label: "YEAR", icon: "calendar.year", customIcon: true },
        { tag: TabEnum.monthView, label: "MONTH", icon: "calendar", customIcon: false },
        { tag: TabEnum.weekView, label: "WEEK", icon: "book", customIcon: false },
        { tag: TabEnum.dayView, label: "DAY", icon: "list.bullet", customIcon: false },
        { tag: TabEnum.search, label: "SEARCH", icon: "magnifyingglass", customIcon: false },
        { tag: TabEnum.settings, label: "SETTINGS", icon: "gear", customIcon: false }
    ]

    function itemColor(selected) {
        if (ActiveTheme.hasCustomColor) {
            const c = ActiveTheme.customFontColor
            return selected ? c : Qt.rgba(c.r, c.g, c.b, c.a * 0.35)
        }
        return selected ? ActiveTheme.accentColor : ActiveTheme.disabledColor
    }

    // The page background of the theme, laid out over the whole window; the content area
    // shows its upper part, the bar its bottom.
    ThemeBackground {
        anchors.fill: parent
    }

    // Content area: exactly the space above the bar.
    Item {
        id: contentArea
        objectName: "tabContent"
        anchors.top: parent.top
        width: parent.width
        height: parent.height - tabs.barHeight
        clip: true

        Loader {
            id: tabContent
            objectName: "tabContentLoader"
            anchors.fill: parent
            focus: true
            // Switching tabs replaces the content: the old tab's views go, the new tab's appear.
            source: tabs.tabFile
        }
        Loader {
            anchors.fill: parent
            active: tabs.tabFile === ""
            sourceComponent: emptyTab
        }
    }

    // The file of the selected tab's view; empty for a selection without a tab.
    property string tabFile

    Component {
        id: emptyTab
        Item {
            Text {
                objectName: "emptyView"
                anchors.centerIn: parent
                // A selection without a tab.
                text: qsTrId("Empty View")
                color: ActiveTheme.fontColor
                font.family: "Noto Sans"
                font.pixelSize: 17
            }
        }
    }

    // Tab bar.
    Item {
        id: bar
        objectName: "tabBar"
        anchors.bottom: parent.bottom
        width: parent.width
        height: tabs.barHeight
        clip: true

        // On the day tab the bar continues the day page's right-hand picture instead.
        ThemePicture {
            x: 0
            y: bar.height - tabs.height
            width: tabs.width
            height: tabs.height
            visible: GlobalProperties.tabSelection === TabEnum.dayView && ActiveTheme.pageBackgroundImageName !== ""
            picture: visible ? ActiveTheme.rightPagePicture : ""
        }

        Row {
            id: row
            width: parent.width
            height: tabs.itemHeight
            Accessible.role: Accessible.PageTabList
            Accessible.name: qsTrId("TABS")

            Repeater {
                model: tabs.items
                delegate: Item {
                    id: tabItem
                    required property var modelData
                    readonly property bool selected: GlobalProperties.tabSelection === modelData.tag
                    readonly property color itemColor: tabs.itemColor(selected)
                    objectName: "tab_" + modelData.label
                    width: row.width / tabs.items.length
                    height: tabs.itemHeight
                    activeFocusOnTab: true
                    Accessible.role: Accessible.PageTab
                    Accessible.name: qsTrId(modelData.label)
                    Accessible.selectable: true
                    Accessible.selected: selected
                    Accessible.onPressAction: select()
                    Keys.onPressed: (event) => {
                        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                            select()
                            event.accepted = true
                        }
                    }
                    function select() { GlobalProperties.tabSelection = modelData.tag }

                    // Keyboard focus shows as a rounded outline in the item colour.
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 2
                        radius: 6
                        color: "transparent"
                        border.width: 2
                        border.color: tabItem.itemColor
                        visible: tabItem.activeFocus
                    }

                    Column {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 7
                        spacing: 0
                        Item {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 22
                            height: 22
                            TintedPicture {
                                Accessible.ignored: true
                                anchors.fill: parent
                                visible: tabItem.modelData.customIcon
                                pictureName: visible ? tabItem.modelData.icon : ""
                                color: tabItem.itemColor
                            }
                            SymbolIcon {
                                Accessible.ignored: true
                                anchors.fill: parent
                                visible: !tabItem.modelData.customIcon
                                name: tabItem.modelData.icon
                                size: 22
                                color: tabItem.itemColor
                            }
                        }
                        Text {
                            Accessible.ignored: true
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: qsTrId(tabItem.modelData.label)
                            font.family: "Noto Sans"
                            font.pixelSize: 9
                            color: tabItem.itemColor
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: tabItem.select()
                    }
                }
            }
        }
    }

    // A black rule, 2 points high, centred on the bar's top edge: outside the bar, whose
    // clipping would cut its upper half.
    Rectangle {
        objectName: "tabBarRule"
        x: bar.x
        y: bar.y - 1
        width: bar.width
        height: 2
        color: "black"
    }
}
