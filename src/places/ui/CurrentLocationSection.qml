import QtQuick
import Quillora

// The device's current position as an address to pick. It asks for the position once when
// it appears; without access to the position it says so and offers the location settings
// where the desktop has such a page.
// The row can be picked once the address is known.
Item {
    id: section
    signal picked(string placeText)
    readonly property alias locationManager: manager

    implicitHeight: manager.authorized ? currentRow.height : accessRow.height
    height: visible ? implicitHeight : 0

    LocationManager {
        id: manager
        network: PlaceNetwork
        Component.onCompleted: start()
    }

    PlaceRow {
        id: currentRow
        objectName: "currentLocationRow"
        visible: manager.authorized
        symbol: "location"
        title: qsTrId("CURRENT_LOCATION")
        subtitle: manager.lastAddressString
        enabled: manager.lastAddressString !== ""
        onActivated: section.picked(manager.lastAddressString)
    }

    Item {
        id: accessRow
        objectName: "locationAccessRow"
        visible: !manager.authorized
        width: parent.width
        height: Math.max(44, accessText.implicitHeight + 12)
        Text {
            id: accessText
            anchors.left: parent.left
            anchors.leftMargin: 5
            anchors.right: gear.visible ? gear.left : parent.right
            anchors.rightMargin: gear.visible ? 8 : 5
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignLeft
            text: qsTrId("NEEDS_ACCESS_LOCATION")
            wrapMode: Text.Wrap
            color: ActiveTheme.fontColor
            ScaledFont.size: 15
        }
        SymbolButton {
            id: gear
            objectName: "locationSettingsButton"
            // Only where there is a settings page to open.
            visible: MapsLauncher.canOpenLocationSettings
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 44
            symbol: "gearshape"
            iconSize: 22
            color: ActiveTheme.accentColor
            accessibleName: qsTrId("LOCATION_SETTINGS")
            onActivated: MapsLauncher.openLocationSettings()
        }
    }
}
