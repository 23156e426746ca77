import QtQuick
import Quillora

// One group of a form: a rounded card on the grouped background holding its rows top to
// bottom, with an optional header above it.
//     RecurrenceFormGroup { header: ""; IntervalSection { draftEvent: d } }
Column {
    id: group
    property string header
    default property alias content: rows.data
    property real padding: 12
    spacing: 6

    Text {
        visible: group.header !== ""
        leftPadding: 16
        text: group.header
        color: "#8e8e93"
        ScaledFont.size: 13
    }
    Rectangle {
        width: group.width
        height: rows.implicitHeight + 2 * group.padding
        radius: 10
        color: ActiveTheme.backgroundFillColor
        border.width: 1
        border.color: Qt.rgba(ActiveTheme.lineColor.r, ActiveTheme.lineColor.g, ActiveTheme.lineColor.b, 0.5)
        Column {
            id: rows
            x: group.padding
            y: group.padding
            width: parent.width - 2 * group.padding
            spacing: 20
        }
    }
}
