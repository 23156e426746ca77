import QtQuick
import Quillora

// The pastel strength of light themes' artwork, 0…1; present only while a light theme is in
// effect.
SettingsSliderRow {
    id: section
    objectName: "pastelEffectSection"
    visible: ActiveTheme.themeMode === "light"
    icon: "paintbrush.pointed"
    label: qsTrId("PASTEL_EFFECT")
    from: 0
    to: 1
    value: Settings.pastelEffect
    onMoved: v => Settings.pastelEffect = v

    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: Settings.pastelEffect.toFixed(2)
        color: section.colors.secondaryLabel
        ScaledFont.size: 17
        Accessible.name: text
    }
}
