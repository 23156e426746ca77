import QtQuick
import Quillora

// The screen background of the theme in effect: the theme's full-page picture (with the
// pastel effect for light themes), cropped to fill a box as wide as this item and, with
// excludeTabbar, taller by the bottom safe-area inset plus 50 so the picture runs on under
// the tab bar; a plain colour for themes without a picture.
Item {
    id: root
    property bool excludeTabbar: false
    property real bottomSafeAreaInset: RootSafeAreaInsets.bottom
    readonly property real extraHeight: excludeTabbar ? bottomSafeAreaInset + 50 : 0
    readonly property alias picture: picture
    clip: true

    Rectangle {
        anchors.fill: parent
        color: ActiveTheme.backgroundFillColor
    }
    ThemePicture {
        id: picture
        objectName: "themeBackgroundPicture"
        x: 0
        y: 0
        width: root.width
        height: root.height + root.extraHeight
        visible: ActiveTheme.pageBackgroundImageName !== ""
        picture: visible ? ActiveTheme.backgroundPicture : ""
    }
}
