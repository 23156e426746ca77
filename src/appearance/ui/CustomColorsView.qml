import QtQuick
import Quillora

// The custom colours screen: two pickers for the custom theme's background and font colour,
// each pick stored at once, and a warning while their contrast is too low to read.
ThemedBackground {
    id: view
    excludeTabbar: true
    property real topSafeAreaInset: RootSafeAreaInsets.top
    property bool showBackButton: false
    // A navigation container that draws its own title bar hides this one.
    property bool showTitleBar: true
    readonly property alias controller: controller
    readonly property string title: qsTrId("CUSTOM_COLORS")
    signal backRequested()

    CustomColorsController {
        id: controller
        settings: Settings
        onWidgetReloadRequested: WidgetReloader.requestReload()
    }

    Row {
        anchors.fill: parent
        readonly property bool wide: width > 600
        Item {
            width: parent.wide ? (parent.width - 600) / 2 - 1 : 0
            height: parent.height
        }
        Rectangle {
            visible: parent.wide
            width: 1
            height: parent.height
            color: ActiveTheme.lineColor
        }
        Rectangle {
            id: form
            objectName: "form"
            width: Math.min(parent.width, 600)
            height: parent.height
            color: controller.customBackgroundColorState

            Item {
                id: titleBar
                anchors.top: parent.top
                anchors.topMargin: view.topSafeAreaInset
                width: parent.width
                height: view.showTitleBar ? 44 : 0
                visible: view.showTitleBar
                Text {
                    anchors.centerIn: parent
                    text: view.title
                    color: "black"
                    font.weight: Font.DemiBold
                    ScaledFont.size: 17
                    ScaledFont.weight: Font.DemiBold
                }
                SymbolIcon {
                    visible: view.showBackButton
                    anchors.left: parent.left
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron.left"
                    size: 30
                    color: ActiveTheme.accentColor
                    TapHandler { onTapped: view.backRequested() }
                }
            }

            Flickable {
                anchors.top: titleBar.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                contentHeight: sections.height + 32
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                Column {
                    id: sections
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 24

                    Rectangle {
                        width: parent.width
                        height: pickers.height
                        radius: 10
                        color: "white"
                        Column {
                            id: pickers
                            width: parent.width
                            // One picker open at a time keeps the warning in view.
                            ColorPickerRow {
                                id: backgroundRow
                                objectName: "backgroundPicker"
                                onExpandedChanged: if (expanded) fontRow.expanded = false
                                label: qsTrId("BACKGROUND_COLOR")
                                color: controller.customBackgroundColorState
                                onPicked: c => controller.customBackgroundColorState = c
                            }
                            Rectangle {
                                x: 16
                                width: parent.width - 16
                                height: 1
                                color: "#d8d8dc"
                            }
                            ColorPickerRow {
                                id: fontRow
                                objectName: "fontPicker"
                                onExpandedChanged: if (expanded) backgroundRow.expanded = false
                                label: qsTrId("FONT_COLOR")
                                color: controller.customFontColorState
                                onPicked: c => controller.customFontColorState = c
                            }
                        }
                    }

                    Rectangle {
                        objectName: "contrastWarning"
                        visible: controller.contrastTooLow
                        width: parent.width
                        height: 48
                        radius: 10
                        color: "white"
                        Row {
                            anchors.left: parent.left
                            anchors.leftMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 10
                            SymbolIcon {
                                name: "exclamationmark.bubble"
                                color: "red"
                                size: 24
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTrId("CONTRAST_TOO_LOW")
                                color: "black"
                                ScaledFont.size: 17
                            }
                        }
                    }
                }
            }
        }
        Rectangle {
            visible: parent.wide
            width: 1
            height: parent.height
            color: ActiveTheme.lineColor
        }
    }
}
