import QtQuick
import QtQuick.Layouts
import Quillora

// The full-screen card shown instead of the tabs: the welcome card, the card while calendar
// access is being asked for, and the access card. It keeps no state; its buttons only run the
// actions it was given. Every text is a localisation key; an empty key shows nothing but keeps
// its padding.
Item {
    id: card

    property string title
    property string subTitle
    property string infoText
    property string buttonTitle
    property string buttonTitleSecondary
    // Actions run by the two buttons; a missing action leaves its button inert.
    property var doneAction: null
    property var cancelAction: null
    // An already localised line under the info text (the access card's reason); empty = none.
    property string detailText

    readonly property color accentColor: "#007aff"
    // White texts keep a faint dark edge so they stay readable where the picture is light.
    readonly property color whiteTextEdge: Qt.rgba(0, 0, 0, 0.45)

    function localized(key) {
        return key === "" ? "" : qsTrId(key)
    }

    OnboardingMetrics {
        id: metrics
        fullWidth: card.width
        fullHeight: card.height
        topInset: RootSafeAreaInsets.top
        bottomInset: RootSafeAreaInsets.bottom
        hasSecondaryButton: card.buttonTitleSecondary !== ""
    }

    // The background fills the whole card, safe areas included. Until the picture exists a
    // light-to-dark wash keeps the black and the white texts readable.
    Rectangle {
        anchors.fill: parent
        visible: background.status !== Image.Ready
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#f4efe6" }
            GradientStop { position: 0.5; color: "#d9cbb4" }
            GradientStop { position: 0.5001; color: "#2f3b4c" }
            GradientStop { position: 1.0; color: "#141b26" }
        }
    }
    Image {
        id: background
        objectName: "welcomeBackground"
        anchors.fill: parent
        source: ActiveTheme.pictureUrl("Welcome Background", 0, false)
        fillMode: Image.PreserveAspectCrop
        clip: true
        asynchronous: true
    }

    Column {
        id: halves
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        width: metrics.columnWidth
        spacing: 0

        // Upper half: the icon, the title and the subtitle, centred.
        Item {
            id: upperHalf
            objectName: "upperHalf"
            width: parent.width
            height: metrics.halfHeight

            ColumnLayout {
                anchors.fill: parent
                anchors.topMargin: RootSafeAreaInsets.top
                spacing: 8

                Item { Layout.fillHeight: true }
                RoundedPicture {
                    objectName: "appIcon"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: metrics.iconSize
                    Layout.preferredHeight: metrics.iconSize
                    pictureName: "AppIconInApp"
                    radius: metrics.iconCornerRadius
                    outlineColor: card.accentColor
                    outlineWidth: metrics.outlineWidth
                }
                Text {
                    objectName: "titleText"
                    Layout.fillWidth: true
                    Layout.margins: metrics.standardPadding
                    text: card.localized(card.title)
                    color: "black"
                    font.family: "Noto Sans"
                    font.weight: Font.Thin
                    font.pixelSize: 28
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "subTitleText"
                    Layout.fillWidth: true
                    Layout.leftMargin: metrics.textSidePadding
                    Layout.rightMargin: metrics.textSidePadding
                    text: card.localized(card.subTitle)
                    color: "black"
                    font.family: "Noto Sans"
                    font.weight: Font.Thin
                    font.pixelSize: 17
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
                Item { Layout.fillHeight: true }
            }
        }

        // Lower half: the explanation and the buttons.
        Item {
            id: lowerHalf
            objectName: "lowerHalf"
            width: parent.width
            height: metrics.halfHeight

            ColumnLayout {
                anchors.fill: parent
                anchors.bottomMargin: RootSafeAreaInsets.bottom
                spacing: 8

                Item { Layout.fillHeight: true }
                Text {
                    objectName: "infoText"
                    Layout.fillWidth: true
                    Layout.leftMargin: metrics.textSidePadding
                    Layout.rightMargin: metrics.textSidePadding
                    text: card.localized(card.infoText)
                    color: "white"
                    style: Text.Outline
                    styleColor: card.whiteTextEdge
                    font.family: "Noto Sans"
                    font.weight: Font.Light
                    font.pixelSize: 17
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "detailText"
                    visible: card.detailText !== ""
                    Layout.fillWidth: true
                    Layout.leftMargin: metrics.textSidePadding
                    Layout.rightMargin: metrics.textSidePadding
                    text: card.detailText
                    color: "white"
                    style: Text.Outline
                    styleColor: card.whiteTextEdge
                    opacity: 0.8
                    font.family: "Noto Sans"
                    font.weight: Font.Light
                    font.pixelSize: 14
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
                Item { Layout.fillHeight: true }

                // Button stack.
                ColumnLayout {
                    objectName: "buttonStack"
                    Layout.fillWidth: true
                    Layout.bottomMargin: metrics.buttonStackBottomPadding
                    spacing: 0

                    Rectangle {
                        id: primaryButton
                        objectName: "primaryButton"
                        visible: card.buttonTitle !== ""
                        Layout.fillWidth: true
                        Layout.leftMargin: metrics.buttonSidePadding
                        Layout.rightMargin: metrics.buttonSidePadding
                        implicitHeight: primaryLabel.implicitHeight + 2 * metrics.primaryLabelPadding
                        radius: height / 2
                        color: Qt.rgba(0.5, 0.5, 0.5, 0.2)
                        border.color: card.accentColor
                        border.width: metrics.outlineWidth

                        Text {
                            id: primaryLabel
                            anchors.centerIn: parent
                            width: Math.min(implicitWidth, parent.width - 2 * metrics.primaryLabelPadding)
                            text: card.localized(card.buttonTitle)
                            color: "white"
                            style: Text.Outline
                            styleColor: card.whiteTextEdge
                            font.family: "Noto Sans"
                            font.pixelSize: 17
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: if (card.doneAction) card.doneAction()
                        }
                    }
                    Item {
                        id: secondaryButton
                        objectName: "secondaryButton"
                        visible: card.buttonTitleSecondary !== ""
                        Layout.fillWidth: true
                        Layout.leftMargin: metrics.buttonSidePadding
                        Layout.rightMargin: metrics.buttonSidePadding
                        implicitHeight: secondaryLabel.implicitHeight + 2 * metrics.secondaryLabelPadding

                        Text {
                            id: secondaryLabel
                            anchors.centerIn: parent
                            width: Math.min(implicitWidth, parent.width - 2 * metrics.secondaryLabelPadding)
                            text: card.localized(card.buttonTitleSecondary)
                            color: card.accentColor
                            font.family: "Noto Sans"
                            font.pixelSize: 17
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: if (card.cancelAction) card.cancelAction()
                        }
                    }
                }
            }
        }
    }
}
