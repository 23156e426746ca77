import QtQuick
import QtQuick.Controls
import Quillora

// A day's events on ruled paper. It fills what its page gives it and scrolls; behind the
// rows lie the ruled lines ("showEventLines"), from the top to at least the bottom of the
// list. The rows come from the store, fetched when the list appears and whenever the store
// changes; the shared filter and demo switches apply at once.
//
// Keyboard: Tab reaches each row and each check box; Up and Down move between rows; Enter
// activates a row, Space toggles a task.
Item {
    id: list

    property date date
    property real fontSize: 10
    property real verticalSpacing: 2
    property real bulletPadding: 2

    // A row's text was tapped: the event dialog opens on `event`.
    signal eventActivated(var event)
    onEventActivated: event => openEventDialog(event)

    // The dialog of `event` over the whole window; it removes itself once closed. The dialogs
    // are loaded by their files when first opened, so that a page does not compile them.
    function openEventDialog(event) {
        const dialog = Qt.createComponent("EventDialog.qml").createObject(list, { event: event, destroyWhenClosed: true })
        dialog.open()
        return dialog
    }

    // The editor for a new event on `day` over the whole window; it removes itself once closed.
    function openNewEventDialog(day) {
        const dialog = Qt.createComponent("NewEventDialog.qml").createObject(list, { date: day, destroyWhenClosed: true })
        dialog.open()
        return dialog
    }

    readonly property alias count: rowsModel.count
    readonly property alias rowsModel: rowsModel
    readonly property alias metrics: metrics

    Accessible.role: Accessible.List
    Accessible.name: rowsModel.accessibleListName

    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    function focusRow(index) {
        const item = rows.itemAt(index)
        if (item)
            item.forceActiveFocus(Qt.TabFocusReason)
    }

    // Scrolls just enough to show `item` (a row) whole.
    function reveal(item) {
        const top = item.mapToItem(column, 0, 0).y
        if (top < flick.contentY)
            flick.contentY = top
        else if (top + item.height > flick.contentY + flick.height)
            flick.contentY = Math.min(top + item.height - flick.height, flick.contentHeight - flick.height)
    }

    DayEventsModel {
        id: rowsModel
        store: EventStoreSingleton
        date: list.date
        eventFilter: GlobalProperties.eventFilter
        isDemo: GlobalProperties.isDemo
        isTaskDemo: GlobalProperties.isTaskDemo
        demoDataHasMarkerColors: GlobalProperties.demoDataHasMarkerColors
        showEndTimes: Settings.showEndTimes
        darkAppearance: ActiveTheme.darkAppearance
        onSaveRefused: (message, detail) => list.showRefusal(message, detail)
    }

    EventListMetrics {
        id: metrics
        fontSize: list.fontSize
        verticalSpacing: list.verticalSpacing
        bulletPadding: list.bulletPadding
        listHeight: flick.height
        rowCount: rowsModel.count
        rowsHeight: column.height
    }

    // Appearing again (a tab shown again) reads the store anew, sort settings included.
    onVisibleChanged: if (visible) rowsModel.fetch()

    Flickable {
        id: flick
        objectName: "eventsFlickable"
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: metrics.columnHeight
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds

        VisualTextLines {
            objectName: "ruledLines"
            visible: Settings.showEventLines
            x: metrics.linesInset
            width: Math.max(0, flick.width - 2 * metrics.linesInset)
            height: flick.contentHeight
            verticalSpacing: metrics.verticalSpacing
            font: metrics.font
            color: ActiveTheme.lineColor
        }

        Column {
            id: column
            objectName: "eventsColumn"
            width: flick.width
            spacing: 0

            Repeater {
                id: rows
                model: rowsModel
                delegate: EventRow {
                    id: eventRow
                    x: 0.5
                    width: Math.max(0, column.width - 1)
                    listMetrics: metrics
                    onEventActivated: (event) => list.eventActivated(event)
                    onToggleRequested: rowsModel.toggleTask(eventRow.index)
                    onMoveFocusRequested: (step) => list.focusRow(eventRow.index + step)
                    onFocusShown: (item) => {
                        focusRing.target = item
                        list.reveal(eventRow)
                    }
                }
            }
        }

        // The visible keyboard focus of a row or a check box: one outline for the whole list.
        Rectangle {
            id: focusRing
            objectName: "focusRing"
            property Item target: null
            readonly property real outset: target && target.objectName === "checkbox" ? 2 : 0
            readonly property rect area: {
                // Evaluated again when rows above come or go (the column's height changes).
                void column.height
                return target ? target.mapToItem(column, -outset, -outset, target.width + 2 * outset,
                                                 target.height + 2 * outset)
                              : Qt.rect(0, 0, 0, 0)
            }
            x: area.x
            y: area.y
            width: area.width
            height: area.height
            visible: target !== null && target.activeFocus
            radius: Math.min(4, height / 2)
            antialiasing: true
            color: "transparent"
            border.width: 1.5
            border.color: ActiveTheme.accentColor
        }
    }

    // Made only once the rows overflow the list: most days never scroll.
    Loader {
        active: flick.contentHeight > flick.height
        anchors.top: flick.top
        anchors.bottom: flick.bottom
        anchors.right: flick.right
        sourceComponent: ScrollBar {
            objectName: "scrollBar"
            orientation: Qt.Vertical
            size: flick.visibleArea.heightRatio
            position: flick.visibleArea.yPosition
            active: flick.moving || hovered || pressed
            // Made only when the rows overflow, and then always shown: a still page tells
            // that the day holds more than fits.
            policy: ScrollBar.AlwaysOn
            onPositionChanged: if (pressed) flick.contentY = position * flick.contentHeight
        }
    }

    // Why a task's change was not saved: one line at the bottom of the list for a while.
    property string refusalMessage
    property string refusalDetail

    function showRefusal(message, detail) {
        refusalMessage = message
        refusalDetail = detail
        if (refusalLoader.item)
            refusalLoader.item.restart()
    }

    Loader {
        id: refusalLoader
        active: list.refusalMessage !== ""
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 2
        height: item ? item.implicitHeight : 0
        sourceComponent: Rectangle {
            id: refusal
            objectName: "saveRefusal"

            function restart() {
                opacity = 1
                hideTimer.restart()
            }

            implicitHeight: refusalText.implicitHeight + 6
            radius: 4
            color: ActiveTheme.backgroundFillColor
            border.width: 0.5
            border.color: ActiveTheme.lineColor

            Accessible.role: Accessible.AlertMessage
            Accessible.name: list.refusalMessage
            Accessible.description: list.refusalDetail

            Behavior on opacity {
                NumberAnimation {
                    duration: 250
                }
            }
            onOpacityChanged: if (opacity === 0) list.refusalMessage = ""

            Text {
                id: refusalText
                objectName: "saveRefusalText"
                anchors.fill: parent
                anchors.leftMargin: 6
                anchors.rightMargin: 6
                verticalAlignment: Text.AlignVCenter
                text: list.refusalMessage
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                color: ActiveTheme.fontColor
                font.family: "Noto Sans"
                font.pixelSize: Math.max(11, Math.min(list.fontSize, 15))
            }

            Timer {
                id: hideTimer
                interval: 6000
                running: true
                onTriggered: refusal.opacity = 0
            }

            TapHandler {
                onTapped: refusal.opacity = 0
            }
        }
    }
}
