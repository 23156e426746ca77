import QtQuick
import QtQuick.Controls
import Quillora

// The contact folders settings over the window, for the screens that find no readable
// contacts: the user fixes the folders here and goes back to where they were.
//     ContactFoldersSheet { id: folders }  …  folders.open()
Popup {
    id: sheet
    objectName: "contactFoldersSheet"
    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    width: parent ? Math.min(parent.width - 24, 600) : 360
    height: parent ? Math.min(parent.height - 48, 560) : 500
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    Overlay.modal: Rectangle {
        color: "#40000000"
    }
    background: Rectangle {
        radius: 14
        color: ActiveTheme.formBackgroundColor
        border.width: 1
        border.color: ActiveTheme.lineColor
    }
    contentItem: Item {
        RecurrencePageHeader {
            id: header
            width: parent.width
            title: qsTrId("SETTINGS")
            backText: qsTrId("SELECTION_BACK")
            onBack: sheet.close()
        }
        Flickable {
            anchors.top: header.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            contentHeight: sectionLoader.height + 32
            boundsBehavior: Flickable.StopAtBounds
            Loader {
                id: sectionLoader
                x: 16
                y: 8
                width: parent.width - 32
                active: sheet.visible
                sourceComponent: ContactFoldersSection {}
            }
        }
    }
}
