import QtQuick
import Quillora

// One place to pick: a title and below it a grey line in footnote size, with an optional
// symbol before them. A tap, click, Space or Enter emits `activated` while `enabled`.
//     PlaceRow { title: "Café Luna"; subtitle: "Hauptstraße 3, Berlin"; onActivated: … }
Item {
    id: row
    property string symbol
    property string title
    property string subtitle
    signal activated()

    width: parent ? parent.width : 0
    height: Math.max(44, texts.implicitHeight + 14)
    activeFocusOnTab: enabled
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.description: subtitle
    Accessible.onPressAction: if (row.enabled) row.activated()
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            row.activated()
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: ActiveTheme.accentColor
        opacity: tap.pressed ? 0.18 : hover.hovered && row.enabled ? 0.08 : 0
    }
    SymbolIcon {
        id: icon
        visible: row.symbol !== ""
        // Anchored, not placed: anchors follow a right-to-left layout, x does not.
        anchors.left: parent.left
        anchors.leftMargin: 5
        anchors.verticalCenter: parent.verticalCenter
        name: row.symbol
        size: 20
        color: ActiveTheme.accentColor
    }
    Column {
        id: texts
        anchors.left: icon.visible ? icon.right : parent.left
        anchors.leftMargin: icon.visible ? 10 : 5
        anchors.right: parent.right
        anchors.rightMargin: 5
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: row.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: ActiveTheme.fontColor
            ScaledFont.size: 17
        }
        Text {
            width: parent.width
            visible: text !== ""
            horizontalAlignment: Text.AlignLeft
            text: row.subtitle
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: "gray"
            ScaledFont.size: 13
        }
    }
    TapHandler {
        id: tap
        enabled: row.enabled
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: row.activated()
    }
    HoverHandler {
        id: hover
        cursorShape: row.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
    FocusRing {
        radius: 8
    }
}
