import QtQuick
import QtQuick.Controls
import Quillora

// A searchable list of the contacts' e-mail addresses, under the title "CONTACTS". The field
// filters on address and name, letter case ignored; "CANCEL" beside it puts the keyboard
// away while it is shown, and so does dragging the list. A tap (or Enter) on a row sets
// `selectedEmail` and closes the picker. Contacts that cannot be read show the no-access
// notice, whose button asks for the contact folders (`settingsRequested`). The contacts are
// read anew each time the picker is shown.
//     ContactPicker { onCloseRequested: … selectedEmail … }
FocusScope {
    id: picker
    objectName: "contactPicker"
    readonly property string title: qsTrId("CONTACTS")
    property string selectedEmail
    property string searchText
    readonly property alias book: book
    readonly property alias list: list
    signal closeRequested()
    signal settingsRequested()

    function dismissKeyboard() {
        if (field.activeFocus)
            picker.forceActiveFocus()
        Qt.inputMethod.hide()
    }
    function pick(email) {
        picker.selectedEmail = email
        picker.dismissKeyboard()
        picker.closeRequested()
    }

    ContactBook {
        id: book
        folders: Settings.contactFolders
    }
    ContactListModel {
        id: contacts
        book: book
        searchText: picker.searchText
    }
    KeyboardResponder {
        id: keyboard
    }
    Component.onCompleted: Qt.callLater(book.fetch)

    RecurrencePageHeader {
        id: header
        width: parent.width
        title: picker.title
        backText: qsTrId("SELECTION_BACK")
        onBack: picker.closeRequested()
    }

    NoAccessContacts {
        objectName: "noAccessContacts"
        visible: book.error !== ""
        anchors.top: header.bottom
        width: parent.width
        title: qsTrId("NEEDS_ACCESS_CONTACTS_TITLE")
        infoText: qsTrId("NEEDS_ACCESS_CONTACTS")
        buttonTitle: qsTrId("SETTINGS")
        onDone: picker.settingsRequested()
    }

    Item {
        id: searchRow
        visible: book.error === ""
        anchors.top: header.bottom
        width: parent.width
        height: field.height + 20
        SearchField {
            id: field
            objectName: "contactSearchField"
            anchors.left: parent.left
            anchors.right: cancelButton.visible ? cancelButton.left : parent.right
            anchors.margins: 16
            anchors.verticalCenter: parent.verticalCenter
            placeholder: qsTrId("SEARCH_CONTACT")
            // The sheet is drawn in the theme's colours, so the field follows them too: the
            // desktop's own text colours would vanish on a dark theme's sheet.
            themed: true
            focus: true
            onTextChanged: picker.searchText = text
            Keys.onDownPressed: list.forceActiveFocus()
        }
        AbstractButton {
            id: cancelButton
            objectName: "contactCancelButton"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            height: field.height
            visible: keyboard.visible
            Accessible.name: qsTrId("CANCEL")
            contentItem: Text {
                text: qsTrId("CANCEL")
                color: ActiveTheme.accentColor
                verticalAlignment: Text.AlignVCenter
                ScaledFont.size: 17
            }
            background: FocusRing {
                control: cancelButton
                radius: 6
            }
            onClicked: picker.dismissKeyboard()
        }
    }

    ListView {
        id: list
        objectName: "contactList"
        visible: book.error === ""
        anchors.top: searchRow.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        model: contacts
        keyNavigationEnabled: true
        activeFocusOnTab: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        Accessible.role: Accessible.List
        Accessible.name: picker.title
        // Dragging the list by 10 points puts the keyboard away.
        onContentYChanged: if (dragging && Math.abs(contentY - dragStartY) >= 10) picker.dismissKeyboard()
        property real dragStartY: 0
        onDraggingChanged: if (dragging) dragStartY = contentY
        Keys.onUpPressed: event => {
            if (currentIndex <= 0)
                field.input.forceActiveFocus()
            else
                decrementCurrentIndex()
        }
        delegate: Item {
            id: contactRow
            required property int index
            required property string sortKey
            required property string email
            objectName: "contact_" + email
            width: ListView.view.width
            height: column.implicitHeight + 16
            activeFocusOnTab: false
            Accessible.role: Accessible.Button
            Accessible.name: sortKey + ", " + email
            Accessible.onPressAction: picker.pick(email)
            Keys.onPressed: event => {
                if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                    event.accepted = true
                    picker.pick(contactRow.email)
                }
            }
            Rectangle {
                anchors.fill: parent
                color: rowTap.pressed ? Qt.rgba(0.5, 0.5, 0.5, 0.2) : "transparent"
            }
            // Anchored and aligned to the leading side, so a right-to-left layout mirrors them.
            Column {
                id: column
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.right: parent.right
                anchors.rightMargin: 16
                y: 8
                spacing: 2
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: contactRow.sortKey
                    color: ActiveTheme.fontColor
                    elide: Text.ElideRight
                    ScaledFont.size: 17
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: contactRow.email
                    color: "gray"
                    elide: Text.ElideRight
                    ScaledFont.size: 13
                }
            }
            Rectangle {
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: ActiveTheme.lineColor
                opacity: 0.5
            }
            TapHandler {
                id: rowTap
                gesturePolicy: TapHandler.ReleaseWithinBounds
                onTapped: picker.pick(contactRow.email)
            }
            FocusRing {
                control: contactRow
                visible: contactRow.ListView.isCurrentItem && list.activeFocus
                radius: 4
            }
        }
    }
}
