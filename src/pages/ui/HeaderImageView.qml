import QtQuick
import Quillora

// A theme's decorative header picture, sized for the width the page gives it: the container
// width less the theme's leading and trailing paddings, at most the theme's largest width,
// with the theme's bottom padding below and its vertical offset. A negative leading padding
// lets the picture reach past the leading edge of its place. Light themes get the pastel
// effect. The page places the view and shows it only for themes with a header picture.
//     HeaderImageView { themeString: ActiveTheme.themeString; containerWidth: page.width - 65 }
Item {
    id: view
    property string themeString: ActiveTheme.themeString
    property real containerWidth: 0

    readonly property string pictureName: PageRules.headerImageName(themeString)
    readonly property real pictureAspectRatio: pictureName !== ""
        ? ImageDimensionCacheSingleton.aspectRatio(pictureName) : 0
    readonly property var frame: PageRules.headerImageFrame(themeString, containerWidth, pictureAspectRatio)
    readonly property bool hasHeaderImage: frame.hasHeaderImage === true

    implicitWidth: hasHeaderImage ? frame.width : 0
    implicitHeight: hasHeaderImage ? frame.height : 0
    Accessible.ignored: true

    ThemePicture {
        objectName: "headerPicture"
        visible: view.hasHeaderImage && width > 0
        fillMode: Image.PreserveAspectFit
        width: view.hasHeaderImage ? view.frame.pictureWidth : 0
        height: view.hasHeaderImage ? view.frame.pictureHeight : 0
        // The leading padding is on the right in a right-to-left layout.
        x: !view.hasHeaderImage ? 0
           : view.LayoutMirroring.enabled ? view.width - view.frame.pictureLeading - width : view.frame.pictureLeading
        y: view.hasHeaderImage ? view.frame.pictureTop : 0
        picture: visible ? ActiveTheme.pictureUrl(view.pictureName,
                                                 PageRules.artworkPastel(view.themeString, Settings.pastelEffect),
                                                 ActiveTheme.darkAppearance)
                        : ""
    }
}
