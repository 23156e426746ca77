import QtQuick
import Quillora

// One event of a day's list: a bullet in the calendar colour, or a round check box for a
// task, then the row text (times and title), struck through when the task is done and laid
// on a band of the marker colour when the event carries one. A one-line row is one ruling of
// the list tall and its text stands on the ruled line.
//
// A tap on the text (or Enter, or a screen reader's press) raises eventActivated; a tap on
// a task's lead, Space, or the check box itself toggles the task. A row is made for every
// event of every day shown, so it is its own text item, padded to make room for the lead.
Text {
    id: row

    required property int index
    required property var event
    required property string rowText
    required property bool isTask
    required property bool isCompleted
    required property color calendarColor
    required property color calendarRimColor
    required property color markerColor
    required property bool hasMarker
    required property string accessibleName

    property real fontSize: 10
    property real verticalSpacing: 0
    property real bulletPadding: 0
    readonly property alias metrics: rowMetrics
    readonly property alias checkbox: lead.item
    readonly property bool mirrored: LayoutMirroring.enabled

    signal eventActivated(var event)
    signal toggleRequested()
    // Up and Down move between the rows of the list.
    signal moveFocusRequested(int step)
    // The row or its check box took the keyboard focus.
    signal focusShown(Item item)

    EventListMetrics {
        id: rowMetrics
        fontSize: row.fontSize
        verticalSpacing: row.verticalSpacing
        bulletPadding: row.bulletPadding
        lineCount: Math.max(1, row.lineCount)
    }

    height: rowMetrics.rowHeight
    topPadding: rowMetrics.textTop
    leftPadding: mirrored ? rowMetrics.rowTrailingPadding : rowMetrics.textX
    rightPadding: mirrored ? rowMetrics.textX : rowMetrics.rowTrailingPadding
    text: rowText
    textFormat: Text.PlainText
    // Set, so that it follows the layout's direction (right-to-left mirrors it) instead of
    // each title's own.
    horizontalAlignment: Text.AlignLeft
    wrapMode: Text.Wrap
    color: ActiveTheme.fontColor
    font.family: rowMetrics.font.family
    font.pixelSize: rowMetrics.font.pixelSize
    font.strikeout: isCompleted
    lineHeightMode: Text.FixedHeight
    lineHeight: rowMetrics.rowPitch

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: row.eventActivated(row.event)
    Keys.onReturnPressed: row.eventActivated(row.event)
    Keys.onEnterPressed: row.eventActivated(row.event)
    Keys.onSpacePressed: {
        if (row.isTask)
            row.toggleRequested()
        else
            row.eventActivated(row.event)
    }
    Keys.onUpPressed: row.moveFocusRequested(-1)
    Keys.onDownPressed: row.moveFocusRequested(1)
    onActiveFocusChanged: if (activeFocus) row.focusShown(row)

    // Behind the text: as wide as the text, as tall as its lines.
    Rectangle {
        objectName: "markerBand"
        z: -1
        visible: row.hasMarker
        anchors.left: parent.left
        anchors.leftMargin: rowMetrics.textX
        y: rowMetrics.textTop
        width: row.contentWidth
        height: rowMetrics.textHeight
        color: row.markerColor
    }

    EventBullet {
        objectName: "bullet"
        visible: !row.isTask
        anchors.left: parent.left
        anchors.leftMargin: rowMetrics.bulletDotRect.x
        y: rowMetrics.bulletDotRect.y
        width: rowMetrics.bulletDotRect.width
        height: rowMetrics.bulletDotRect.height
        color: row.calendarColor
        rimColor: row.calendarRimColor
    }

    // Only tasks get the (larger) check box.
    Loader {
        id: lead
        active: row.isTask
        anchors.left: parent.left
        anchors.leftMargin: rowMetrics.checkboxRect.x
        y: rowMetrics.checkboxRect.y
        width: rowMetrics.checkboxRect.width
        height: rowMetrics.checkboxRect.height
        sourceComponent: ReminderCheckbox {
            objectName: "checkbox"
            checked: row.isCompleted
            tint: row.calendarColor
            rimColor: row.calendarRimColor
            Accessible.description: row.rowText
            onToggleRequested: row.toggleRequested()
            onActiveFocusChanged: if (activeFocus) row.focusShown(this)
            Keys.onUpPressed: row.moveFocusRequested(-1)
            Keys.onDownPressed: row.moveFocusRequested(1)
        }
    }

    // The lead of a task toggles it; the text and the free space after it open the event.
    TapHandler {
        onTapped: (eventPoint) => {
            const fromLeading = row.mirrored ? row.width - eventPoint.position.x : eventPoint.position.x
            if (fromLeading < rowMetrics.textX) {
                if (row.isTask)
                    row.toggleRequested()
            } else if (fromLeading <= row.width - rowMetrics.rowTrailingPadding) {
                row.eventActivated(row.event)
            }
        }
    }
}
