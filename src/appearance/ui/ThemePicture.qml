import QtQuick
import Quillora

// A picture asset loaded through the themed image provider. The request size follows the
// item's size in device pixels, rounded up in 256-pixel steps so resizing rarely reloads.
// `picture` is only requested once the item has its size: asked earlier, the provider would
// decode the whole picture at full size only to be asked again for the sized one.
//     ThemePicture { anchors.fill: parent; picture: ActiveTheme.backgroundPicture }
Image {
    id: picture
    property url picture
    source: width > 0 && height > 0 ? picture.picture : ""
    asynchronous: true
    smooth: true
    fillMode: Image.PreserveAspectCrop
    readonly property real _dpr: Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1
    function _step(v) { return Math.max(256, Math.ceil(v * _dpr / 256) * 256) }
    sourceSize: width > 0 && height > 0 ? Qt.size(_step(width), _step(height)) : undefined
}
