import QtQuick
import Quillora

// The bar over a page of the recurrence views: a back button (when there is somewhere to go
// back to) at the leading edge and the title in the middle.
Item {
    id: header
    property string title
    property bool showBack: true
    property string backText: qsTrId("SELECTION_BACK")
    signal back()

    implicitHeight: 52
    implicitWidth: 320

    Item {
        id: backButton
        objectName: "backButton"
        visible: header.showBack
        anchors.left: parent.left
        anchors.leftMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        width: backRow.implicitWidth + 12
        height: 44
        activeFocusOnTab: visible
        Accessible.role: Accessible.Button
        Accessible.name: header.backText
        Accessible.onPressAction: header.back()
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                event.accepted = true
                header.back()
            }
        }
        Row {
            id: backRow
            anchors.verticalCenter: parent.verticalCenter
            x: 6
            spacing: 2
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: backButton.LayoutMirroring.enabled ? "chevron.right" : "chevron.left"
                size: 17
                color: ActiveTheme.accentColor
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: header.backText
                color: ActiveTheme.accentColor
                ScaledFont.size: 17
            }
        }
        TapHandler {
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onTapped: header.back()
        }
        FocusRing {
            radius: 6
        }
    }
    Text {
        anchors.centerIn: parent
        width: parent.width - 2 * (backButton.width + 12)
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: header.title
        color: ActiveTheme.fontColor
        font.bold: true
        ScaledFont.size: 17
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
}
