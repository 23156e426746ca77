import QtQuick
import Quillora

// The text size of the week page's events, 1.0…1.5, with a sample letter that grows with it.
SettingsSliderRow {
    objectName: "fontSizeSection"
    icon: "textformat.size"
    label: qsTrId("FONT_SIZE")
    from: 1.0
    to: 1.5
    value: Settings.fontSizeMultiplier
    onMoved: v => Settings.fontSizeMultiplier = v

    Text {
        objectName: "fontSizeSample"
        anchors.verticalCenter: parent.verticalCenter
        text: "A"
        color: ActiveTheme.accentColor
        ScaledFont.size: 10 * Settings.fontSizeMultiplier
        Accessible.ignored: true
    }
}
