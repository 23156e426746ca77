import QtQuick
import QtQuick.Controls
import Quillora

// The user's own e-mail addresses, which mark the attendee that is "me" in invitations: one
// row per address with a button that removes it, and a field that adds one once it is
// checked as an address. A refused address stays in the field with the reason below.
SettingsSection {
    id: section
    objectName: "emailAddressesSection"
    title: qsTrId("MY_EMAIL_ADDRESSES")
    footer: error !== "" ? error : qsTrId("MY_EMAIL_ADDRESSES_FOOTER")
    property string error
    footerColor: error !== "" ? colors.destructive : colors.header
    readonly property alias controller: addresses

    function add() {
        section.error = addresses.addEmailAddress(field.text)
        if (section.error === "")
            field.text = ""
    }

    CalendarSettingsController { id: addresses }

    Repeater {
        model: addresses.emailAddresses
        delegate: SettingsRow {
            id: addressRow
            required property string modelData
            objectName: "email_" + modelData
            icon: "envelope"
            label: modelData
            SettingsRemoveButton {
                objectName: "removeEmail"
                anchors.verticalCenter: parent.verticalCenter
                accessibleName: qsTrId("REMOVE_EMAIL").arg(addressRow.modelData)
                onClicked: addresses.removeEmailAddress(addressRow.modelData)
            }
        }
    }
    Item {
        width: parent.width
        height: 52
        TextField {
            id: field
            objectName: "emailField"
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.right: addButton.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            placeholderText: qsTrId("ADD_EMAIL_ADDRESS")
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            Accessible.name: qsTrId("ADD_EMAIL_ADDRESS")
            onAccepted: section.add()
            onTextEdited: section.error = ""
        }
        Button {
            id: addButton
            objectName: "addEmail"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("ADD")
            enabled: field.text.trim() !== ""
            Accessible.name: qsTrId("ADD_EMAIL_ADDRESS")
            onClicked: section.add()
        }
    }
}
