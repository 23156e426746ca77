import QtQuick
import QtQuick.Controls
import Quillora

// The notice shown instead of contacts that cannot be read: a bold title, the explanation,
// and, when `done` has a handler (`hasButton`), a capsule button that leads to the place
// where access is given (here: the contact folders).
//     NoAccessContacts { title: qsTrId("NEEDS_ACCESS_CONTACTS_TITLE"); infoText: …; buttonTitle: …; onDone: … }
Column {
    id: notice
    property string title
    property string infoText
    property string buttonTitle
    property bool hasButton: true
    signal done()

    spacing: 8
    Text {
        objectName: "noAccessTitle"
        width: notice.width
        padding: 16
        text: notice.title
        color: ActiveTheme.fontColor
        font.bold: true
        wrapMode: Text.Wrap
        ScaledFont.size: 17
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Text {
        width: notice.width
        leftPadding: 16
        rightPadding: 16
        text: notice.infoText
        color: ActiveTheme.fontColor
        wrapMode: Text.Wrap
        ScaledFont.size: 17
    }
    Item {
        visible: notice.hasButton
        width: notice.width
        height: settingsButton.height + 90
        AbstractButton {
            id: settingsButton
            objectName: "noAccessButton"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            width: Math.min(implicitWidth, parent.width - 180)
            implicitWidth: buttonText.implicitWidth + 40
            height: buttonText.implicitHeight + 20
            Accessible.name: notice.buttonTitle
            contentItem: Text {
                id: buttonText
                text: notice.buttonTitle
                color: ActiveTheme.accentColor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                ScaledFont.size: 17
            }
            background: Rectangle {
                radius: height / 2
                color: Qt.rgba(0.5, 0.5, 0.5, settingsButton.pressed ? 0.35 : 0.2)
                FocusRing {
                    control: settingsButton
                    radius: parent.radius
                }
            }
            onClicked: notice.done()
        }
    }
}
