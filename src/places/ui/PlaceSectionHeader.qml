import QtQuick
import Quillora

// The header of a list of places: a symbol and a name, padded 5 points all round.
//     PlaceSectionHeader { symbol: "mappin.and.ellipse"; text: qsTrId("LOCATIONS_ON_MAP") }
Item {
    id: header
    property string symbol
    property string text
    width: parent ? parent.width : 0
    height: label.implicitHeight + 10
    Accessible.role: Accessible.Heading
    Accessible.name: text
    SymbolIcon {
        id: icon
        // Anchored, not placed: anchors follow a right-to-left layout, x does not.
        anchors.left: parent.left
        anchors.leftMargin: 5
        anchors.verticalCenter: parent.verticalCenter
        name: header.symbol
        size: 18
        color: ActiveTheme.fontColor
    }
    Text {
        id: label
        anchors.left: icon.right
        anchors.leftMargin: 6
        anchors.right: parent.right
        anchors.rightMargin: 5
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignLeft
        text: header.text
        color: ActiveTheme.fontColor
        font.bold: true
        ScaledFont.size: 15
    }
}
