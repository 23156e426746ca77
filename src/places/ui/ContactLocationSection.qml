import QtQuick
import Quillora

// The contacts' postal addresses as places, for the location editor: under a "CONTACTS"
// header, one row per address that matches `searchText` (in the address or the name,
// letter case ignored), with the contact's name and the address in grey. A tap (or Enter)
// emits `picked` with the address. Contacts that cannot be read show one row with the notice
// and a button to the contact folders; with no matching address the section is empty. The
// contacts are read anew each time the section is shown.
//     ContactLocationSection { searchText: field.text; onPicked: placeText => … }
Column {
    id: section
    objectName: "contactLocationSection"
    property string searchText
    signal picked(string placeText)
    readonly property alias book: book

    width: parent ? parent.width : 0
    onVisibleChanged: if (visible) Qt.callLater(book.fetch)
    Component.onCompleted: if (visible) Qt.callLater(book.fetch)

    ContactBook {
        id: book
        folders: Settings.contactFolders
    }
    ContactListModel {
        id: places
        book: book
        places: true
        searchText: section.searchText
    }
    ContactFoldersSheet {
        id: foldersSheet
    }

    Item {
        objectName: "contactsNoAccessRow"
        visible: book.error !== ""
        width: section.width
        height: visible ? Math.max(44, noAccessText.implicitHeight + 16) : 0
        Text {
            id: noAccessText
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.right: gear.left
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("NEEDS_ACCESS_CONTACTS_TITLE")
            color: ActiveTheme.fontColor
            wrapMode: Text.Wrap
            ScaledFont.size: 17
        }
        SymbolButton {
            id: gear
            objectName: "contactsSettingsButton"
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            symbol: "gearshape"
            iconSize: 22
            accessibleName: qsTrId("SETTINGS")
            onActivated: foldersSheet.open()
        }
    }

    PlaceSectionHeader {
        objectName: "contactsHeader"
        visible: book.error === "" && places.count > 0
        symbol: "person.crop.circle"
        text: qsTrId("CONTACTS")
    }

    Repeater {
        model: book.error === "" ? places : null
        delegate: PlaceRow {
            required property string sortKey
            required property string address
            objectName: "contactPlace_" + address
            width: section.width
            title: sortKey
            subtitle: address
            onActivated: section.picked(address)
        }
    }
}
