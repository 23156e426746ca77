import QtQuick
import QtQuick.Controls
import Quillora

// The search tab: a search field with "CANCEL" at the top; below it the panel of ready-made
// searches (task states and marker colours) while nothing is typed or listed, else the
// results grouped under day title bars, newest first, filling in as the search walks back
// through the period. A tap on a result opens its event dialog; a tap on a day's bar opens
// that day. Dragging the content, "CANCEL" and the ready-made searches put the keyboard away;
// Escape clears the field. On a computer without a touch screen the field takes the focus
// when the tab opens.
ThemedBackground {
    id: view
    objectName: "eventSearchView"
    excludeTabbar: true
    apply: true

    readonly property alias results: results
    readonly property alias field: field
    readonly property bool searching: results.searching
    readonly property bool cancelShown: keyboard.visible || results.searchText !== "" || results.count > 0
                                        || results.metaSearch

    // Types `text` into the field, as the user would.
    function showSearch(text) {
        field.text = text
    }
    function dismissKeyboard() {
        if (field.activeFocus)
            view.forceActiveFocus()
        Qt.inputMethod.hide()
    }
    function openEventDialog(event) {
        const dialog = eventDialog.createObject(view, { event: event, destroyWhenClosed: true })
        dialog.open()
        return dialog
    }

    SearchResultsModel {
        id: results
        store: EventStoreSingleton
        monthsBack: Settings.numberOfMonthsBack
        monthsAhead: Settings.numberOfMonthsAhead
        showEndTimes: Settings.showEndTimes
        darkAppearance: ActiveTheme.darkAppearance
        // The field follows the model when it empties the text ("CANCEL").
        onSearchTextChanged: if (field.text !== searchText) field.text = searchText
    }

    KeyboardResponder {
        id: keyboard
    }

    // The rows' measures (a row's own `metrics` would shadow a plainer id).
    EventListMetrics {
        id: resultMetrics
        fontSize: 17
        verticalSpacing: 15
        bulletPadding: 12
        listHeight: resultList.height
        rowCount: results.count
    }

    Component {
        id: eventDialog
        EventDialog {}
    }

    Component.onCompleted: {
        results.appear()
        if (results.focusFieldOnOpen)
            field.input.forceActiveFocus()
    }

    // Escape outside the field (or in an empty field) does what "CANCEL" does.
    Keys.onEscapePressed: event => {
        event.accepted = view.cancelShown
        if (event.accepted)
            view.cancel()
    }
    function cancel() {
        view.dismissKeyboard()
        results.cancel()
    }

    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    Item {
        id: content
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(600, parent.width)
        height: parent.height

        Item {
            id: header
            width: parent.width
            height: field.height + 40

            SearchField {
                id: field
                objectName: "searchField"
                anchors.left: parent.left
                anchors.right: cancelButton.visible ? cancelButton.left : parent.right
                anchors.margins: 20
                anchors.verticalCenter: parent.verticalCenter
                placeholder: qsTrId("SEARCH_PLACEHOLDER")
                themed: true
                onTextChanged: results.searchText = text
            }

            AbstractButton {
                id: cancelButton
                objectName: "cancelButton"
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                height: field.height
                visible: view.cancelShown
                opacity: visible ? 1 : 0
                Behavior on opacity {
                    NumberAnimation {
                        duration: 200
                        easing.type: Easing.InOutQuad
                    }
                }
                Accessible.name: qsTrId("CANCEL")
                contentItem: Text {
                    text: qsTrId("CANCEL")
                    color: ActiveTheme.accentColor
                    verticalAlignment: Text.AlignVCenter
                    ScaledFont.size: 17
                }
                background: FocusRing {
                    control: cancelButton
                    radius: 6
                }
                onClicked: view.cancel()
            }
        }

        // The panel of ready-made searches.
        Flickable {
            id: panel
            objectName: "specialSearchPanel"
            anchors.top: header.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            visible: results.showsPanel
            clip: true
            contentHeight: panelColumn.height + 20
            boundsBehavior: Flickable.StopAtBounds
            onDragStarted: view.dismissKeyboard()

            Column {
                id: panelColumn
                width: parent.width
                spacing: 20

                Text {
                    x: 20
                    topPadding: 20
                    width: parent.width - 40
                    text: results.tasksHeading
                    color: ActiveTheme.fontColor
                    ScaledFont.size: 13
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Repeater {
                    model: results.taskSearches
                    delegate: SpecialSearch {
                        required property var modelData
                        x: 20
                        width: panelColumn.width - 40
                        label: modelData.label
                        objectName: "specialSearch_" + modelData.index
                        onActivated: view.runSpecialSearch(modelData.index)
                    }
                }
                Text {
                    x: 20
                    topPadding: 20
                    width: parent.width - 40
                    text: results.colorsHeading
                    color: ActiveTheme.fontColor
                    ScaledFont.size: 13
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                // Two colours to a row, the last one alone.
                Repeater {
                    model: Math.ceil(results.colorSearches.length / 2)
                    delegate: Row {
                        id: colorRow
                        required property int index
                        readonly property var pair: results.colorSearches.slice(index * 2, index * 2 + 2)
                        x: 20
                        width: panelColumn.width - 40
                        spacing: 20
                        Repeater {
                            model: colorRow.pair
                            delegate: SpecialSearch {
                                required property var modelData
                                width: colorRow.pair.length === 2 ? (colorRow.width - colorRow.spacing) / 2 : colorRow.width
                                label: modelData.label
                                objectName: "specialSearch_" + modelData.index
                                onActivated: view.runSpecialSearch(modelData.index)
                            }
                        }
                    }
                }
            }
        }

        // The results, each under its day's title bar when it opens a new day.
        ListView {
            id: resultList
            objectName: "searchResults"
            anchors.top: header.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            visible: !results.showsPanel
            clip: true
            model: results
            boundsBehavior: Flickable.StopAtBounds
            reuseItems: true
            Accessible.role: Accessible.List
            Accessible.name: results.accessibleListName
            ScrollBar.vertical: ScrollBar {
                policy: resultList.contentHeight > resultList.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
            }
            // A drag of 10 points or more puts the keyboard away.
            onDraggingChanged: if (dragging) view.dismissKeyboard()

            delegate: Column {
                id: entry
                required property int index
                required property var event
                required property bool firstOfDay
                required property var day
                required property string rowText
                required property bool isTask
                required property bool isCompleted
                required property color calendarColor
                required property color calendarRimColor
                required property color markerColor
                required property bool hasMarker
                required property string accessibleName
                width: resultList.width

                Loader {
                    active: entry.firstOfDay
                    visible: active
                    width: parent.width
                    // Sized by its bar: the bar's height and the space above it.
                    sourceComponent: Item {
                        height: bar.implicitHeight + 15
                        DayTitleBar {
                            id: bar
                            x: 40
                            y: 15
                            width: entry.width - 80
                            date: entry.day
                            isDemo: GlobalProperties.isDemo
                            fontSize: 17
                            plusPadding: resultMetrics.capHeight + 27
                            textVerticalPadding: 5
                            leftAlignText: 25
                            plusAvailable: false
                            dateStyle: "full"
                        }
                    }
                }

                EventRow {
                    id: row
                    index: entry.index
                    event: entry.event
                    rowText: entry.rowText
                    isTask: entry.isTask
                    isCompleted: entry.isCompleted
                    calendarColor: entry.calendarColor
                    calendarRimColor: entry.calendarRimColor
                    markerColor: entry.markerColor
                    hasMarker: entry.hasMarker
                    accessibleName: entry.accessibleName
                    x: 65 - (resultMetrics.capHeight + 27)
                    width: Math.max(0, entry.width - x - 20)
                    listMetrics: resultMetrics
                    onEventActivated: event => view.openEventDialog(event)
                    onToggleRequested: results.toggleTask(entry.index)
                    onMoveFocusRequested: step => {
                        resultList.currentIndex = Math.max(0, Math.min(results.count - 1, entry.index + step))
                        resultList.positionViewAtIndex(resultList.currentIndex, ListView.Contain)
                        const next = resultList.itemAtIndex(resultList.currentIndex)
                        if (next)
                            next.focusRow()
                    }
                }
                function focusRow() {
                    row.forceActiveFocus(Qt.TabFocusReason)
                }
            }
        }
    }

    function runSpecialSearch(index) {
        view.dismissKeyboard()
        results.runSpecialSearch(index)
    }
}
