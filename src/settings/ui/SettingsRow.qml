import QtQuick
import Quillora

// A row of a settings card: an icon and a label on the leading side, `trailing` content on
// the other, a hairline below (inset like the label). A row with `activatable` reacts to a
// tap, a click, Space, Enter and Return by emitting `activated`.
Item {
    id: row
    property string icon
    property string label
    property color labelColor: colors.label
    property bool activatable: false
    property bool separator: true
    property bool chevron: false
    default property alias trailing: trailingHolder.data
    property string accessibleName: label
    property int accessibleRole: activatable ? Accessible.Button : Accessible.StaticText
    readonly property SettingsColors colors: SettingsColors {}
    signal activated()

    width: parent ? parent.width : 0
    implicitHeight: Math.max(48, labelText.implicitHeight + 22)
    height: implicitHeight
    activeFocusOnTab: activatable
    Accessible.role: accessibleRole
    Accessible.name: accessibleName
    Accessible.focusable: activatable
    Accessible.onPressAction: if (activatable) row.activated()
    Keys.onPressed: event => {
        if (activatable && (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter)) {
            row.activated()
            event.accepted = true
        }
    }

    Rectangle {
        anchors.fill: parent
        color: tap.pressed ? row.colors.pressed : "transparent"
    }
    TapHandler {
        id: tap
        enabled: row.activatable
        onTapped: {
            row.forceActiveFocus(Qt.MouseFocusReason)
            row.activated()
        }
    }
    // The icon, the chevron and the focus ring are made only for the rows that show them: a
    // form has many rows, and the settings tab is to open without a wait.
    Loader {
        id: iconItem
        active: row.icon !== ""
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: SymbolIcon {
            name: row.icon
            size: 22
            color: row.colors.accent
            Accessible.ignored: true
        }
    }
    Text {
        id: labelText
        anchors.left: row.icon !== "" ? iconItem.right : parent.left
        anchors.leftMargin: row.icon !== "" ? 12 : 16
        anchors.right: trailingHolder.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        color: row.labelColor
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        ScaledFont.size: 17
        Accessible.ignored: true
    }
    Item {
        id: trailingHolder
        anchors.right: row.chevron ? chevronIcon.left : parent.right
        anchors.rightMargin: row.chevron ? 4 : 16
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        // Trailing content is one item (a switch, a value, a button).
        width: children.length > 0 ? children[0].width : 0
    }
    Loader {
        id: chevronIcon
        active: row.chevron
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: SymbolIcon {
            name: "chevron.right"
            size: 20
            color: row.colors.secondaryLabel
            Accessible.ignored: true
        }
    }
    Rectangle {
        visible: row.separator
        anchors.bottom: parent.bottom
        anchors.left: labelText.left
        anchors.right: parent.right
        height: 1
        color: row.colors.separator
    }
    Loader {
        anchors.fill: parent
        active: row.activeFocus && row.activatable
        sourceComponent: FocusRing {
            control: row
            anchors.margins: 2
            border.color: row.colors.accent
        }
    }
}
