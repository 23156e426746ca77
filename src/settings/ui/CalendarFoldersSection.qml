import QtQuick
import QtQuick.Dialogs
import Quillora

// Folders of calendars that other programs keep (vdirsyncer, khal): one row per folder with
// the calendars found in it and a button that forgets the folder (its files stay as they
// are), and a row that adds a folder through the desktop's folder dialog. A folder that
// cannot be used is refused with the reason below the rows.
SettingsSection {
    id: section
    objectName: "calendarFoldersSection"
    title: qsTrId("CALENDAR_FOLDERS")
    footer: error !== "" ? error : qsTrId("CALENDAR_FOLDERS_FOOTER")
    property string error
    footerColor: error !== "" ? colors.destructive : colors.header
    readonly property alias controller: folders
    // The folder dialog while it is open.
    readonly property var dialog: dialogLoader.item

    function add(folder) {
        section.error = folders.addFolder(folder)
    }
    function openDialog() {
        dialogLoader.active = true
        dialogLoader.item.open()
    }

    CalendarSettingsController { id: folders }

    Repeater {
        model: folders.folders
        delegate: SettingsRow {
            id: folderRow
            required property var modelData
            objectName: "folder_" + modelData.path
            icon: "folder"
            label: modelData.path + (modelData.calendars.length > 0 ? "\n" + modelData.calendars.join(", ") : "")
            accessibleName: modelData.path
            SettingsRemoveButton {
                objectName: "removeFolder"
                anchors.verticalCenter: parent.verticalCenter
                accessibleName: qsTrId("REMOVE_FOLDER").arg(folderRow.modelData.path)
                onClicked: folders.removeFolder(folderRow.modelData.path)
            }
        }
    }
    SettingsRow {
        objectName: "addFolderRow"
        icon: "folder.badge.plus"
        label: qsTrId("ADD_FOLDER")
        labelColor: section.colors.accent
        activatable: true
        separator: false
        onActivated: section.openDialog()
    }

    // Made when asked for and dropped once answered: a dialog drawn by Qt itself (where the
    // desktop offers none) keeps items in the window's overlay that would otherwise take
    // clicks meant for the sheets and rows after it, and it is costly to make up front.
    Loader {
        id: dialogLoader
        active: false
        sourceComponent: FolderDialog {
            title: qsTrId("ADD_FOLDER")
            onAccepted: {
                section.add(selectedFolder)
                Qt.callLater(() => dialogLoader.active = false)
            }
            onRejected: Qt.callLater(() => dialogLoader.active = false)
        }
    }
}
