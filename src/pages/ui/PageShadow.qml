import QtQuick
import Quillora

// The shadow where the paper curves into the spine: the theme's 26-point shadow strip at the
// spine edge of the page (the right edge of a left page, the left edge of a right page),
// drawn at its own size over the page content and darkening it like a multiplied layer. It
// runs on below the page into the bottom safe area. Empty for themes without page shadows.
//     PageShadow { anchors.fill: parent; isLeftPage: page.pageLeft }
Item {
    id: layer
    property bool isLeftPage: false

    // Screen edges, not reading direction: the spine is where it is in every language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    Accessible.ignored: true

    Image {
        id: strip
        objectName: "pageShadowPicture"
        visible: ActiveTheme.hasPageShadows
        source: visible ? ActiveTheme.multiplyPictureUrl(layer.isLeftPage ? "Page Left Shadows" : "Page Right Shadows",
                                                         ActiveTheme.darkAppearance)
                        : ""
        asynchronous: true
        // Its own size, in a frame at most 26 points wide whose trailing edge it keeps.
        readonly property real frameWidth: Math.min(26, implicitWidth)
        width: implicitWidth
        height: implicitHeight
        x: layer.isLeftPage ? layer.width - width : frameWidth - width
        y: 0
    }
}
