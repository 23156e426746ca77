import QtQuick
import Quillora

// A platform symbol ("plus", "gearshape", "exclamationmark.bubble", …) drawn from the
// Material Icons font, tinted with `color`.
Text {
    id: icon
    property string name
    property real size: 20
    color: ActiveTheme.fontColor
    text: Symbols.glyph(name)
    font.family: Symbols.fontFamily
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    width: size
    height: size
    Accessible.name: name
}
