import QtQuick
import Quillora

// One event of a day's list: a bullet in the calendar colour, or a round check box for a
// task, then the row text (times and title), struck through when the task is done and laid
// on a band of the marker colour when the event carries one. A one-line row is one ruling of
// the list tall and its text stands on the ruled line.
//
// Tapping the text (or Enter, or a screen reader's press) raises eventActivated; the lead of
// a task, Space, or the check box itself toggles the task.
Item {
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
    property color fontColor: ActiveTheme.fontColor
    readonly property alias metrics: rowMetrics

    signal eventActivated(var event)
    signal toggleRequested()
    // Up and Down move between the rows of the list.
    signal moveFocusRequested(int step)
    // The row or its check box took the keyboard focus: scroll it into view.
    signal revealRequested()

    readonly property int lineCount: Math.max(1, label.lineCount)

    height: rowMetrics.rowHeight

    EventListMetrics {
        id: rowMetrics
        fontSize: row.fontSize
        verticalSpacing: row.verticalSpacing
        bulletPadding: row.bulletPadding
        lineCount: row.lineCount
    }

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: row.eventActivated(row.event)
    Keys.onReturnPressed: row.eventActivated(row.event)
    Keys.onEnterPressed: row.eventActivated(row.event)
    Keys.onSpacePressed: (event) => {
        if (row.isTask)
            row.toggleRequested()
        else
            row.eventActivated(row.event)
    }
    Keys.onUpPressed: row.moveFocusRequested(-1)
    Keys.onDownPressed: row.moveFocusRequested(1)
    onActiveFocusChanged: if (activeFocus) row.revealRequested()

    EventBullet {
        objectName: "bullet"
        visible: !row.isTask
        anchors.left: parent.left
        anchors.leftMargin: rowMetrics.bulletRect.x
        y: rowMetrics.bulletRect.y
        width: rowMetrics.bulletRect.width
        height: rowMetrics.bulletRect.height
        color: row.calendarColor
        rimColor: row.calendarRimColor
    }

    ReminderCheckbox {
        id: checkbox
        objectName: "checkbox"
        visible: row.isTask
        enabled: row.isTask
        anchors.left: parent.left
        anchors.leftMargin: rowMetrics.checkboxRect.x
        y: rowMetrics.checkboxRect.y
        width: rowMetrics.checkboxRect.width
        height: rowMetrics.checkboxRect.height
        checked: row.isCompleted
        color: row.calendarColor
        rimColor: row.calendarRimColor
        Accessible.description: row.rowText
        onToggleRequested: row.toggleRequested()
        onActiveFocusChanged: if (activeFocus) row.revealRequested()
        Keys.onUpPressed: row.moveFocusRequested(-1)
        Keys.onDownPressed: row.moveFocusRequested(1)
    }

    // The lead is the check box's touch target: the box alone is a few points wide.
    Item {
        objectName: "leadArea"
        visible: row.isTask
        anchors.left: parent.left
        width: rowMetrics.textX
        height: row.height
        TapHandler {
            onTapped: row.toggleRequested()
        }
    }

    Item {
        id: textGroup
        objectName: "textGroup"
        anchors.left: parent.left
        anchors.leftMargin: rowMetrics.textX
        anchors.right: parent.right
        anchors.rightMargin: rowMetrics.rowTrailingPadding
        height: row.height

        Rectangle {
            objectName: "markerBand"
            visible: row.hasMarker
            anchors.left: label.left
            y: label.y
            width: label.width
            height: rowMetrics.textHeight
            color: row.markerColor
        }

        Text {
            id: label
            objectName: "rowText"
            anchors.left: parent.left
            y: rowMetrics.textTop
            // As wide as the text, up to the room there is; longer titles wrap.
            width: Math.min(implicitWidth, textGroup.width)
            text: row.rowText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: row.fontColor
            font.family: rowMetrics.font.family
            font.pixelSize: rowMetrics.font.pixelSize
            font.weight: rowMetrics.font.weight
            font.strikeout: row.isCompleted
            lineHeightMode: Text.FixedHeight
            lineHeight: rowMetrics.rowPitch
        }

        TapHandler {
            onTapped: row.eventActivated(row.event)
        }
    }

    EventFocusRing {
        target: row
        outset: 0
    }
}
