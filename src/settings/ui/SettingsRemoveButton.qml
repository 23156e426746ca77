import QtQuick
import Quillora

// The red minus button at the end of a list row that takes the row's entry out of the list.
// Tap, click, Space or Enter emit `clicked`.
Item {
    id: button
    property string accessibleName
    readonly property SettingsColors colors: SettingsColors {}
    signal clicked()
    width: 44
    height: 44
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: button.clicked()
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            button.clicked()
            event.accepted = true
        }
    }
    SymbolIcon {
        anchors.centerIn: parent
        name: "minus.circle"
        size: 24
        color: button.colors.destructive
        Accessible.ignored: true
    }
    TapHandler { onTapped: button.clicked() }
    FocusRing { anchors.margins: 2; radius: width / 2; border.color: button.colors.accent }
}
