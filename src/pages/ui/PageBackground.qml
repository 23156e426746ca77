import QtQuick
import Quillora

// The paper of one diary page. For a theme with page pictures: the " Left" picture on a left
// page and the " Right" one on a right page (with the pastel effect on light themes), filling
// the page and running on under the tab bar, shifted so that its spine side stays visible when
// it is wider than the page, and its top when the theme anchors day pages to the top. For the
// other themes: the page colour (the custom background colour for the custom theme).
//     PageBackground { anchors.fill: parent; isLeftPage: page.pageLeft }
Item {
    id: background
    property bool isLeftPage: false
    property real bottomSafeAreaInset: RootSafeAreaInsets.bottom
    readonly property bool hasPicture: ActiveTheme.pageBackgroundImageName !== ""
    readonly property rect pictureRect: PageRules.pageBackgroundRect(width, height, bottomSafeAreaInset,
                                                                     ActiveTheme.leftPageAspectRatio, isLeftPage,
                                                                     ActiveTheme.dayViewAlignTop)

    // The picture is placed in screen coordinates whatever the reading direction.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    Accessible.ignored: true

    Rectangle {
        objectName: "pageBackgroundColor"
        anchors.fill: parent
        // Behind a picture this only shows while it loads or when it cannot be read.
        color: background.hasPicture ? ActiveTheme.pictureFallbackColor : ActiveTheme.pageBackgroundColor
    }
    ThemePicture {
        objectName: "pageBackgroundPicture"
        visible: background.hasPicture
        picture: visible ? (background.isLeftPage ? ActiveTheme.leftPagePicture : ActiveTheme.rightPagePicture) : ""
        x: background.pictureRect.x
        y: background.pictureRect.y
        width: background.pictureRect.width
        height: background.pictureRect.height
    }
}
