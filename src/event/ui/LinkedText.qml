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
    property alias urlField: linkModel.urlField
    property alias region: linkModel.region
    property alias font: edit.font
    property alias horizontalAlignment: edit.horizontalAlignment
    property color color: ActiveTheme.fontColor
    property color linkColor: ActiveTheme.accentColor
    readonly property alias linkCount: linkModel.count
    // The links' list model, for tests and accessibility tools.
    readonly property alias links: linkModel

    implicitWidth: edit.implicitWidth
    implicitHeight: edit.implicitHeight

    TextEdit {
        id: edit
        width: root.width
        text: linkModel.text
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        readOnly: true
        selectByMouse: false
        activeFocusOnPress: false
        activeFocusOnTab: false
        color: root.color
        Accessible.role: Accessible.StaticText
        Accessible.name: linkModel.text
    }

    LinkedTextController {
        id: linkModel
        text: root.text
        textItem: edit
        linkColor: root.linkColor
        // Where the link colour is (nearly) the text's own, as in some dark and custom
        // themes, an underline tells the links apart.
        underlineLinks: Math.abs(root.color.r - root.linkColor.r) + Math.abs(root.color.g - root.linkColor.g)
                        + Math.abs(root.color.b - root.linkColor.b) < 0.3
    }

    MouseArea {
        id: taps
        property int pressedLink: -1
        anchors.fill: edit
        // Only presses on a link are taken; the rest fall through to the items beneath.
        onPressed: mouse => {
            pressedLink = linkModel.linkPressedAt(mouse.x, mouse.y)
            mouse.accepted = pressedLink >= 0
        }
        onReleased: mouse => {
            if (pressedLink >= 0 && linkModel.linkAt(mouse.x, mouse.y) === pressedLink)
                linkModel.open(pressedLink)
            pressedLink = -1
        }
        onCanceled: pressedLink = -1
    }

    HoverHandler {
        id: hover
        cursorShape: linkModel.count > 0 && linkModel.linkAt(hover.point.position.x, hover.point.position.y) >= 0
                     ? Qt.PointingHandCursor : Qt.IBeamCursor
    }

    Repeater {
        model: linkModel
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
            Accessible.focusable: true
            Accessible.onPressAction: linkModel.open(index)
            Keys.onReturnPressed: linkModel.open(index)
            Keys.onEnterPressed: linkModel.open(index)
            Keys.onSpacePressed: linkModel.open(index)

            FocusRing {
                radius: 3
            }
        }
    }
}
