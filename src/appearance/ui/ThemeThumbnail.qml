import QtQuick
import QtQuick.Shapes
import Quillora

// One round theme thumbnail: the theme's thumbnail picture, or for a theme without picture
// its page colour (for the custom theme the user's two colours with a text sign). The
// selected theme has a thick accent outline and a white inner ring; the others a thin white
// outline (light grey on dark themes) and, except dark themes, a soft shadow. A tap, click,
// Space or Enter emits `tapped`, also on the theme already selected.
Item {
    id: cell
    property string selectable
    property bool selected: false
    // The colour around the disc (the grid's background), which rounds the picture.
    property color groundColor: "white"
    // The theme's record, resolved like the one in effect (custom colours substituted); read
    // again whenever the theme in effect or the custom colours change.
    readonly property var record: (Settings.customBackgroundColorData, Settings.customFontColorData,
        ActiveTheme.darkAppearance, ActiveTheme.themeRecord(selectable))
    readonly property bool darkTheme: record.themeMode === "dark"
    readonly property real padding: 16
    readonly property real disc: Math.max(0, Math.min(width, height) - 2 * padding)
    signal tapped()

    objectName: "thumbnail_" + selectable
    implicitWidth: 160
    implicitHeight: 160
    activeFocusOnTab: true
    Accessible.role: Accessible.RadioButton
    Accessible.name: qsTrId(record.name)
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: cell.tapped()
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            cell.tapped()
            event.accepted = true
        }
    }

    // Shadow: black at a third of full opacity, fading over 5 points around the disc.
    Repeater {
        model: !cell.selected && !cell.darkTheme ? 3 : 0
        delegate: Rectangle {
            required property int index
            anchors.centerIn: disc
            width: cell.disc + 2 + 3 * index
            height: width
            radius: width / 2
            color: "transparent"
            border.width: 2
            border.color: Qt.rgba(0, 0, 0, 0.33 * (1 - index / 3) * 0.45)
            Accessible.ignored: true
        }
    }

    Item {
        id: disc
        anchors.centerIn: parent
        width: cell.disc
        height: cell.disc

        // The picture is decoded off the main thread at the size shown, so a screen of
        // thumbnails draws at once and the pictures arrive as they are ready. It is made round
        // by a cover in the colour of the ground around it, cut out in a circle.
        Image {
            id: picture
            anchors.fill: parent
            visible: cell.record.pageBackgroundImageName !== ""
            source: visible ? cell.record.thumbnailPicture : ""
            asynchronous: true
            fillMode: Image.PreserveAspectCrop
            sourceSize: Qt.size(Math.ceil(width), Math.ceil(height))
            Accessible.ignored: true
        }
        Shape {
            anchors.fill: parent
            visible: picture.visible
            antialiasing: true
            ShapePath {
                fillColor: cell.groundColor
                strokeColor: "transparent"
                fillRule: ShapePath.OddEvenFill
                startX: 0
                startY: 0
                PathLine { x: disc.width; y: 0 }
                PathLine { x: disc.width; y: disc.height }
                PathLine { x: 0; y: disc.height }
                PathLine { x: 0; y: 0 }
                PathMove { x: disc.width / 2; y: 0 }
                PathArc { x: disc.width / 2; y: disc.height; radiusX: disc.width / 2; radiusY: disc.height / 2 }
                PathArc { x: disc.width / 2; y: 0; radiusX: disc.width / 2; radiusY: disc.height / 2 }
            }
        }
        Rectangle {
            anchors.fill: parent
            visible: !picture.visible
            radius: width / 2
            color: cell.record.pageBackgroundColor
            SymbolIcon {
                anchors.centerIn: parent
                visible: cell.record.hasCustomColor
                name: "textformat.abc"
                size: parent.width * 0.4
                color: cell.record.fontColor
                Accessible.ignored: true
            }
        }
        // Outline.
        Rectangle {
            objectName: "outline"
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: cell.selected ? 6 : 4
            border.color: cell.selected ? ActiveTheme.accentColor : cell.darkTheme ? "#aaaaaa" : "white"
        }
        // Inner ring of the selected theme.
        Rectangle {
            objectName: "innerRing"
            anchors.fill: parent
            anchors.margins: 3
            radius: width / 2
            color: "transparent"
            border.width: 1
            border.color: cell.selected ? "white" : "transparent"
        }
    }
    TapHandler { onTapped: cell.tapped() }
    FocusRing { anchors.margins: cell.padding - 4; radius: width / 2 }
}
