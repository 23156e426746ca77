import QtQuick
import QtQuick.Window
import Quillora

// The binder rings across the top of a month or year page: the long strip unless only the
// width is compact (a phone held upright), stretched to the width given.
ThemePicture {
    id: rings
    readonly property string pictureName: SizeClasses.horizontalCompact(Window.width)
                                          && !SizeClasses.verticalCompact(Window.height)
                                          ? "Month Calendar Rings Short" : "Month Calendar Rings Long"
    readonly property real aspectRatio: ImageDimensionCacheSingleton.aspectRatio(pictureName)

    fillMode: Image.Stretch
    height: aspectRatio > 0 ? width / aspectRatio : 0
    source: ActiveTheme.pictureUrl(pictureName, 0, ActiveTheme.darkAppearance)
    Accessible.ignored: true
}
