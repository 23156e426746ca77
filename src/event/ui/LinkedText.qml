import QtQuick
import Quillora

// A plain text, an event's notes, with its web and e-mail addresses and phone numbers drawn
// in the link colour. A tap or click on one opens it (a browser, the mail program, the
// dialler: tel:); a touch anywhere else goes to the items beneath. Tab reaches each link
// in turn, Enter or Space opens it.
//     LinkedText { width: parent.width; text: draft.notes; ScaledFont.size: 17 }
// With `urlField` the whole text is one link when it is an address, and plain text when not.
Item {
    id: root

    property string text
    property alias urlField: links.urlField
    property alias region: links.region
    property alias font: edit.font
    property alias horizontalAlignment: edit.horizontalAlignment
    property color color: ActiveTheme.fontColor
    property color linkColor: ActiveTheme.accentColor
    readonly property alias linkCount: links.count
    // The links' list model, for tests and accessibility tools.
    readonly property alias links: links

    implicitWidth: edit.implicitWidth
    implicitHeight: edit.implicitHeight
    Accessible.ignored: true

    TextEdit {
        id: edit
        width: root.width
        text: links.text
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        readOnly: true
        selectByMouse: false
        activeFocusOnPress: false
        activeFocusOnTab: false
        color: root.color
        Accessible.role: Accessible.StaticText
        Accessible.name: links.text
    }

    LinkedTextController {
        id: links
        text: root.text
        textItem: edit
        linkColor: root.linkColor
    }

    MouseArea {
        id: taps
        property int pressedLink: -1
        anchors.fill: edit
        // Only presses on a link are taken; the rest fall through to the items beneath.
        onPressed: mouse => {
            pressedLink = links.linkAt(mouse.x, mouse.y)
            mouse.accepted = pressedLink >= 0
        }
        onReleased: mouse => {
            if (pressedLink >= 0 && links.linkAt(mouse.x, mouse.y) === pressedLink)
                links.open(pressedLink)
            pressedLink = -1
        }
        onCanceled: pressedLink = -1
    }

    HoverHandler {
        id: hover
        cursorShape: links.count > 0 && links.linkAt(hover.point.position.x, hover.point.position.y) >= 0
                     ? Qt.PointingHandCursor : Qt.IBeamCursor
    }

    Repeater {
        model: links
        // One focusable, accessible item over each link's first line.
        delegate: Item {
            required property int index
            required property url url
            required property string label
            required property rect linkRect
            x: linkRect.x
            y: linkRect.y
            width: linkRect.width
            height: linkRect.height
            activeFocusOnTab: true
            Accessible.role: Accessible.Link
            Accessible.name: label
            Accessible.onPressAction: links.open(index)
            Keys.onReturnPressed: links.open(index)
            Keys.onEnterPressed: links.open(index)
            Keys.onSpacePressed: links.open(index)

            FocusRing {
                radius: 3
            }
        }
    }
}
