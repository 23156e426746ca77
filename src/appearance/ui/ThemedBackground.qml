import QtQuick
import Quillora

// Wraps a screen's content: with apply, the ThemeBackground sits behind the content and the
// whole rectangle takes touches; without it, the content is shown unchanged.
//     ThemedBackground { excludeTabbar: true; SettingsForm { anchors.fill: parent } }
Item {
    id: root
    property bool excludeTabbar: true
    property bool apply: true
    property real bottomSafeAreaInset: RootSafeAreaInsets.bottom
    default property alias content: holder.data
    readonly property alias background: background
    clip: apply

    ThemeBackground {
        id: background
        anchors.fill: parent
        visible: root.apply
        excludeTabbar: root.excludeTabbar
        bottomSafeAreaInset: root.bottomSafeAreaInset
    }
    MouseArea {
        // Taps on empty parts of the screen stop here instead of reaching what lies behind.
        anchors.fill: parent
        enabled: root.apply
    }
    Item {
        id: holder
        anchors.fill: parent
    }
}
