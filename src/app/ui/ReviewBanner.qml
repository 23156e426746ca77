import QtQuick
import QtQuick.Layouts
import Quillora

// The review request: a small banner that asks for a review in the software centre. It never
// blocks the window; "Not now" or the close mark hide it, "Write a review" opens the page.
Rectangle {
    id: banner
    objectName: "reviewBanner"
    visible: ReviewPrompt.visible
    implicitHeight: content.implicitHeight + 24
    radius: 14
    color: Qt.rgba(0.12, 0.12, 0.14, 0.92)
    border.color: Qt.rgba(1, 1, 1, 0.15)
    border.width: 1

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 12
        spacing: 10

        Text {
            Layout.fillWidth: true
            text: qsTrId("REVIEW_PROMPT")
            color: "white"
            font.family: "Noto Sans"
            font.pixelSize: 14
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "reviewWriteButton"
            text: qsTrId("WRITE_REVIEW")
            color: "#4da3ff"
            font.family: "Noto Sans"
            font.pixelSize: 14
            font.weight: Font.DemiBold
            MouseArea {
                anchors.fill: parent
                anchors.margins: -8
                cursorShape: Qt.PointingHandCursor
                onClicked: ReviewPrompt.writeReview()
            }
        }
        Text {
            objectName: "reviewDismissButton"
            text: qsTrId("NOT_NOW")
            color: Qt.rgba(1, 1, 1, 0.7)
            font.family: "Noto Sans"
            font.pixelSize: 14
            MouseArea {
                anchors.fill: parent
                anchors.margins: -8
                cursorShape: Qt.PointingHandCursor
                onClicked: ReviewPrompt.dismiss()
            }
        }
    }
}
