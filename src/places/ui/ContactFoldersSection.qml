import QtQuick
import QtQuick.Dialogs
import Quillora

// The folders of contacts ("contactFolders"): one row per folder with a button that forgets
// it (its files stay as they are), and a row that adds a folder through the desktop's
// folder dialog. Each folder holds one .vcf file per contact, as khard and vdirsyncer keep
// them. A folder that cannot be used is refused with the reason below the rows.
SettingsSection {
    id: section
    objectName: "contactFoldersSection"
    title: qsTrId("CONTACT_FOLDERS")
    footer: error !== "" ? error : qsTrId("CONTACT_FOLDERS_FOOTER")
    property string error
    footerColor: error !== "" ? colors.destructive : colors.header
    readonly property alias controller: folders
    readonly property alias dialog: dialog

    function add(folder) {
        section.error = folders.addFolder(folder)
    }

    ContactFoldersController {
        id: folders
        settings: Settings
    }

    Repeater {
        model: Settings.contactFolders
        delegate: SettingsRow {
            id: folderRow
            required property string modelData
            objectName: "contactFolder_" + modelData
            icon: "person.crop.circle"
            label: modelData
            SettingsRemoveButton {
                objectName: "removeContactFolder"
                anchors.verticalCenter: parent.verticalCenter
                accessibleName: qsTrId("REMOVE_FOLDER").arg(folderRow.modelData)
                onClicked: {
                    section.error = ""
                    folders.removeFolder(folderRow.modelData)
                }
            }
        }
    }
    SettingsRow {
        objectName: "addContactFolderRow"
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
