import QtQuick
import Quillora

// A platform symbol ("plus", "gearshape", "exclamationmark.bubble", …) drawn from the
// Material Icons font, tinted with `color`. Symbols that put their glyph in a circle, or cut it
// out of a filled disc, get that frame drawn around the font's plain glyph. Symbols that point
// backward or forward are mirrored in a right-to-left layout.
Item {
    id: icon
    property string name
    property real size: 20
    property color color: ActiveTheme.fontColor
    readonly property string frame: Symbols.frame(name)
    implicitWidth: size
    implicitHeight: size
    Accessible.name: name
    transform: Scale {
        origin.x: icon.width / 2
        xScale: icon.LayoutMirroring.enabled && Symbols.mirrorsInRightToLeft(icon.name) ? -1 : 1
    }

    Text {
        anchors.centerIn: parent
        visible: icon.frame === "none"
        text: Symbols.glyph(icon.name)
        color: icon.color
        font.family: Symbols.fontFamily
        font.pixelSize: icon.size
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        width: icon.size
        height: icon.size
        Accessible.ignored: true
    }
    FramedSymbol {
        anchors.centerIn: parent
        visible: icon.frame !== "none"
        width: icon.size
        height: icon.size
        glyph: visible ? Symbols.glyph(icon.name) : ""
        filled: icon.frame === "filledCircle"
        color: icon.color
    }
}
