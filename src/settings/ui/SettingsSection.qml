import QtQuick
import Quillora

// One section of a settings form: an optional header in the theme's font colour above a
// rounded card holding the rows, one under the other.
//     SettingsSection { title: qsTrId("EVENTS"); SettingsSwitchRow { … } }
Column {
    id: section
    property string title
    property string footer
    property color footerColor: colors.header
    default property alias rows: card.data
    readonly property SettingsColors colors: SettingsColors {}
    width: parent ? parent.width : 0
    spacing: 6

    Text {
        visible: section.title !== ""
        x: 16
        width: section.width - 32
        text: section.title
        font.capitalization: Font.AllUppercase
        ScaledFont.size: 13
        color: section.colors.header
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
        Accessible.name: section.title
    }
    Rectangle {
        width: section.width
        height: card.height
        radius: 10
        color: section.colors.cellBackground
        clip: true
        Column {
            id: card
            width: parent.width
        }
    }
    Text {
        visible: section.footer !== ""
        x: 16
        width: section.width - 32
        text: section.footer
        wrapMode: Text.Wrap
        ScaledFont.size: 13
        color: section.footerColor
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
