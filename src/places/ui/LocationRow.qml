import QtQuick
import Quillora

// The editor's location row: the location text (or "LOCATION" in grey while there is none)
// and a chevron. Activating it (tap, click, Space, Enter) opens the location editor; when that
// editor is left, `edited` carries its text, which becomes the event's location.
//     LocationRow { location: draft.location; onEdited: text => draft.location = text }
Item {
    id: row
    property string location
    property real fontSize: 17
    readonly property alias editorLoader: loader
    signal edited(string text)

    function open() {
        loader.active = true
        loader.item.editor.selectedLocation = row.location
        loader.item.editor.open()
    }

    width: parent ? parent.width : 0
    height: Math.max(44, valueText.implicitHeight + 12)
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: qsTrId("LOCATION")
    Accessible.description: row.location
    Accessible.onPressAction: open()
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            row.open()
        }
    }

    Text {
        id: valueText
        objectName: "locationValue"
        anchors.left: parent.left
        anchors.right: chevron.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignLeft
        text: row.location !== "" ? row.location : qsTrId("LOCATION")
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 2
        wrapMode: Text.Wrap
        color: row.location !== "" ? ActiveTheme.fontColor
                                   : Qt.rgba(ActiveTheme.fontColor.r, ActiveTheme.fontColor.g, ActiveTheme.fontColor.b, 0.4)
        font.pixelSize: row.fontSize
    }
    SymbolIcon {
        id: chevron
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        name: row.LayoutMirroring.enabled ? "chevron.left" : "chevron.right"
        size: 13
        color: "#8e8e93"
    }
    TapHandler {
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: row.open()
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
    FocusRing {
        radius: 0
    }

    // The editor, its search service and position lookup exist only while it is open.
    Loader {
        id: loader
        active: false
        sourceComponent: Item {
            readonly property alias editor: editor
            LocationEditor {
                id: editor
                onLeft: text => {
                    row.edited(text)
                    row.forceActiveFocus()
                }
            }
        }
    }
}
