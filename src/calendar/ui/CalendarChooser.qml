import QtQuick
import Quillora

// The user's calendars grouped under the titles of their sources. Showing calendars
// (singleSelect false): each row ticks or unticks its calendar, and the choice is saved at
// once. Picking one calendar (singleSelect true): only calendars that take changes are listed,
// the current one carries a checkmark, and a tap writes the row's calendar to
// calendarIdentifier and asks to close. Touch, mouse and keyboard (Up/Down move, Space,
// Enter or Return choose). The rows are read once, when the chooser is made.
//     CalendarChooser { singleSelect: true; calendarIdentifier: draft.calendarIdentifier
//                       onCalendarChosen: id => draft.calendarIdentifier = id
//                       onCloseRequested: stack.pop() }
Item {
    id: chooser
    property bool singleSelect: false
    property string calendarIdentifier
    // The themed background and the theme's colours (the settings screen); the editor
    // shows the chooser on its own sheet without them.
    property bool withBackground: true
    readonly property alias model: calendars
    signal calendarChosen(string calendarIdentifier)
    signal closeRequested()

    readonly property bool dark: ActiveTheme.darkAppearance
    readonly property color groupedBackground: dark ? "#000000" : "#f2f2f7"
    readonly property color cellBackground: dark ? "#1c1c1e" : "#ffffff"
    readonly property color labelColor: dark ? "#ffffff" : "#000000"
    readonly property color secondaryLabelColor: dark ? "#99ebebf5" : "#993c3c43"
    readonly property color separatorColor: dark ? "#38383a" : "#c6c6c8"
    readonly property color accentColor: dark ? "#0a84ff" : "#007aff"
    readonly property bool wide: withBackground && width > 600

    CalendarChooserModel {
        id: calendars
        singleSelect: chooser.singleSelect
        currentCalendarIdentifier: chooser.calendarIdentifier
        onCalendarChosen: id => {
            chooser.calendarIdentifier = id
            chooser.calendarChosen(id)
            chooser.closeRequested()
        }
    }

    ThemedBackground {
        anchors.fill: parent
        apply: chooser.withBackground
        excludeTabbar: true

        Rectangle {
            id: form
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: chooser.withBackground ? Math.min(parent.width, 600) : parent.width
            color: !chooser.withBackground || ActiveTheme.themeMode === "plain"
                ? chooser.groupedBackground : Qt.rgba(0, 0, 0, 0.3)

            Rectangle {
                objectName: "formDivider"
                anchors.right: parent.left
                width: 1
                height: parent.height
                visible: chooser.wide
                color: chooser.separatorColor
            }
            Rectangle {
                anchors.left: parent.right
                width: 1
                height: parent.height
                visible: chooser.wide
                color: chooser.separatorColor
            }

            ListView {
                id: list
                objectName: "calendarList"
                anchors.fill: parent
                anchors.topMargin: RootSafeAreaInsets.top
                clip: true
                model: calendars
                focus: true
                activeFocusOnTab: true
                keyNavigationEnabled: false
                boundsBehavior: Flickable.StopAtBounds
                Accessible.role: Accessible.List
                Accessible.name: qsTrId("CALENDAR_CHOOSER")
                Keys.onPressed: event => {
                    list.focusByKeyboard = true
                    if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                        calendars.activate(list.currentIndex)
                    else if (event.key === Qt.Key_Down)
                        list.incrementCurrentIndex()
                    else if (event.key === Qt.Key_Up)
                        list.decrementCurrentIndex()
                    else
                        return
                    event.accepted = true
                }

                section.property: "sourceTitle"
                section.delegate: Item {
                    required property string section
                    width: ListView.view.width
                    height: 48
                    Text {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.leftMargin: 20
                        anchors.rightMargin: 20
                        anchors.bottomMargin: 6
                        text: parent.section
                        elide: Text.ElideRight
                        font.pixelSize: 13
                        font.capitalization: Font.AllUppercase
                        color: chooser.withBackground ? ActiveTheme.fontColor : chooser.secondaryLabelColor
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                }

                delegate: Rectangle {
                    id: row
                    required property int index
                    required property string calendarIdentifier
                    required property string title
                    required property color calendarColor
                    required property bool birthday
                    required property bool ticked
                    objectName: "calendarRow_" + calendarIdentifier
                    width: ListView.view.width
                    height: 48
                    color: tap.pressed ? Qt.darker(chooser.cellBackground, chooser.dark ? 0.6 : 1.1)
                                       : chooser.cellBackground
                    Accessible.role: chooser.singleSelect ? Accessible.RadioButton : Accessible.CheckBox
                    Accessible.name: birthday ? title + ", " + qsTrId("CALENDAR_BIRTHDAYS") : title
                    Accessible.checkable: true
                    Accessible.checked: ticked
                    Accessible.onPressAction: calendars.activate(index)
                    Accessible.onToggleAction: calendars.activate(index)

                    TapHandler {
                        id: tap
                        onTapped: {
                            list.currentIndex = row.index
                            calendars.activate(row.index)
                        }
                    }
                    Row {
                        anchors.left: parent.left
                        anchors.leftMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 10
                        SymbolIcon {
                            objectName: "tickMark"
                            anchors.verticalCenter: parent.verticalCenter
                            size: 24
                            color: row.calendarColor
                            name: chooser.singleSelect ? "circlebadge.fill"
                                : row.ticked ? "checkmark.circle.fill" : "circle"
                            Accessible.ignored: true
                        }
                        SymbolIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: row.birthday
                            size: 18
                            color: "#ff3b30"
                            name: "star.fill"
                            Accessible.ignored: true
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            width: row.width - 120
                            text: row.title
                            elide: Text.ElideRight
                            font.pixelSize: 17
                            color: chooser.labelColor
                            Accessible.ignored: true
                        }
                    }
                    SymbolIcon {
                        objectName: "currentMark"
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        visible: chooser.singleSelect && row.ticked
                        size: 20
                        color: chooser.accentColor
                        name: "checkmark"
                        Accessible.ignored: true
                    }
                    Rectangle {
                        anchors.left: parent.left
                        anchors.leftMargin: 50
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        height: 1
                        color: chooser.separatorColor
                    }
                    Rectangle {
                        // Keyboard focus: the current row while the list has the focus.
                        anchors.fill: parent
                        anchors.margins: 2
                        visible: list.activeFocus && row.ListView.isCurrentItem && list.focusByKeyboard
                        color: "transparent"
                        border.width: 2
                        border.color: chooser.accentColor
                        radius: 4
                    }
                }
                property bool focusByKeyboard: false
                onActiveFocusChanged: if (!activeFocus) focusByKeyboard = false
            }
        }
    }
}
