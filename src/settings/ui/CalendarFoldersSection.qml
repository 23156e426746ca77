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
    readonly property alias dialog: dialog

    function add(folder) {
        section.error = folders.addFolder(folder)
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
        onActivated: dialog.open()
    }

    FolderDialog {
        id: dialog
        title: qsTrId("ADD_FOLDER")
        onAccepted: section.add(dialog.selectedFolder)
    }
}
