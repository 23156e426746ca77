import QtQuick
import Quillora

// The theme selection screen: round thumbnails of `options` (theme raw values) in three
// sections by theme mode (plain, light, dark), the `selected` one marked. A tap reports the
// theme through `chosen`, then asks for the custom colours screen (the custom-colour theme)
// or to be closed (any other theme). The content column is at most 600 points wide, framed by
// dividers on wider windows, on the form background of the theme in effect.
ThemedBackground {
    id: view
    property var options: ActiveTheme.catalogue()
    property string selected
    property real topSafeAreaInset: 0
    readonly property string title: qsTrId("THEMES")
    readonly property bool wide: SizeClasses.showsFormDividers(width)
    readonly property alias flickable: flick
    signal chosen(string option)
    signal customColorsRequested()
    signal closeRequested()
    excludeTabbar: true
    objectName: "themeSelectionView"

    function choose(option) {
        view.chosen(option)
        if (ActiveTheme.themeRecord(option).hasCustomColor)
            view.customColorsRequested()
        else
            view.closeRequested()
    }

    readonly property SettingsColors colors: SettingsColors {}
    readonly property color secondaryLabel: colors.secondaryLabel
    readonly property color dividerColor: colors.separator

    Rectangle {
        objectName: "leadingDivider"
        visible: view.wide
        anchors.right: column.left
        width: 1
        height: parent.height
        color: view.dividerColor
    }
    Rectangle {
        objectName: "trailingDivider"
        visible: view.wide
        anchors.left: column.right
        width: 1
        height: parent.height
        color: view.dividerColor
    }

    Rectangle {
        id: column
        objectName: "themeColumn"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: view.topSafeAreaInset
        width: Math.min(parent.width, 600)
        color: ActiveTheme.formBackgroundColor

        Flickable {
            id: flick
            anchors.top: parent.top
            anchors.bottom: credit.top
            width: parent.width
            contentHeight: sections.height + 16
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: sections
                width: flick.width
                Repeater {
                    model: [
                        { mode: "plain", key: "PLAIN" },
                        { mode: "light", key: "LIGHT" },
                        { mode: "dark", key: "DARK" }
                    ]
                    delegate: Column {
                        id: section
                        required property var modelData
                        readonly property var themes: ActiveTheme.themesOfMode(modelData.mode)
                            .filter(t => view.options.indexOf(t) >= 0)
                        width: sections.width
                        Text {
                            x: 16
                            topPadding: 16
                            bottomPadding: 6
                            text: qsTrId(section.modelData.key)
                            font.capitalization: Font.AllUppercase
                            ScaledFont.size: 13
                            color: ActiveTheme.fontColor
                            Accessible.role: Accessible.Heading
                            Accessible.name: text
                        }
                        Rectangle {
                            objectName: "grid_" + section.modelData.mode
                            x: 16
                            width: section.width - 32
                            height: grid.height
                            radius: 12
                            id: gridGround
                            color: section.modelData.mode === "dark"
                                ? ActiveTheme.colorAsset("Dark Background Color", ActiveTheme.darkAppearance, "#1e2024")
                                : view.colors.cellBackground
                            Grid {
                                id: grid
                                readonly property int columnCount: ActiveTheme.themeGridColumns(parent.width)
                                readonly property real cellWidth: parent.width / columnCount
                                width: parent.width
                                columns: columnCount
                                Repeater {
                                    model: section.themes
                                    delegate: Column {
                                        id: cellColumn
                                        required property string modelData
                                        width: grid.cellWidth
                                        ThemeThumbnail {
                                            width: grid.cellWidth
                                            height: Math.min(grid.cellWidth, 200)
                                            selectable: cellColumn.modelData
                                            selected: view.selected === cellColumn.modelData
                                            groundColor: gridGround.color
                                            onTapped: view.choose(cellColumn.modelData)
                                        }
                                        Text {
                                            visible: section.modelData.mode === "plain"
                                            width: parent.width
                                            bottomPadding: 16
                                            horizontalAlignment: Text.AlignHCenter
                                            text: qsTrId(ActiveTheme.themeRecord(cellColumn.modelData).name)
                                            font.capitalization: Font.AllUppercase
                                            ScaledFont.size: 13
                                            color: view.secondaryLabel
                                            elide: Text.ElideRight
                                            Accessible.ignored: true
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
        Text {
            id: credit
            objectName: "illustrationCredit"
            anchors.bottom: parent.bottom
            width: parent.width
            padding: 8
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("ILLUSTRATION_CREDIT")
            ScaledFont.size: 13
            color: ActiveTheme.fontColor
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
