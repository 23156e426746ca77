import QtQuick
import Quillora

// A picture asset loaded through the themed image provider. The request size follows the
// item's size in device pixels, rounded up in 256-pixel steps so resizing rarely reloads.
Image {
    id: picture
    asynchronous: true
    smooth: true
    fillMode: Image.PreserveAspectCrop
    readonly property real _dpr: Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1
    function _step(v) { return Math.max(256, Math.ceil(v * _dpr / 256) * 256) }
    sourceSize: width > 0 && height > 0 ? Qt.size(_step(width), _step(height)) : undefined
}
