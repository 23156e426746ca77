import QtQuick
import Quillora

// The theme's own binder rings at the spine, for themes that have them: the " Middle Left"
// picture at the right edge of a left page, the " Middle Right" picture at the left edge of a
// right page, as tall as the page with the picture's proportions kept. Empty otherwise.
//     PageMiddleRings { anchors.fill: parent; isLeftPage: page.pageLeft }
Item {
    id: layer
    property bool isLeftPage: false
    readonly property string pictureName: ActiveTheme.hasCustomRings
        ? ActiveTheme.pageBackgroundImageName + (isLeftPage ? " Middle Left" : " Middle Right") : ""
    readonly property real aspectRatio: pictureName !== "" ? ImageDimensionCacheSingleton.aspectRatio(pictureName) : 0

    // Screen edges, not reading direction: the spine is where it is in every language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    Accessible.ignored: true

    ThemePicture {
        objectName: "middleRingsPicture"
        visible: layer.pictureName !== ""
        picture: visible ? (layer.isLeftPage ? ActiveTheme.middleLeftPicture : ActiveTheme.middleRightPicture) : ""
        fillMode: Image.PreserveAspectFit
        // Fitted into the page: as tall as the page unless that would be wider than it.
        width: Math.min(layer.width, layer.height * layer.aspectRatio)
        height: layer.aspectRatio > 0 ? width / layer.aspectRatio : 0
        x: layer.isLeftPage ? layer.width - width : 0
        y: (layer.height - height) / 2
    }
}
