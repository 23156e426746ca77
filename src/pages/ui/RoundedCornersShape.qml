import QtQuick
import QtQuick.Shapes
import Quillora

// A rectangle with its own radius at each corner, filled and optionally stroked. Radii are
// limited to half the width and height, so 50 on a low bar gives half-circle ends.
//     RoundedCornersShape { topLeft: 10; bottomRight: 10; fillColor: "gold" }
Shape {
    id: shape
    property real topLeft: 0
    property real topRight: 0
    property real bottomLeft: 0
    property real bottomRight: 0
    property color fillColor: "transparent"
    property color strokeColor: "transparent"
    property real strokeWidth: 0
    property real miterLimit: 10
    readonly property string path: PageRules.roundedCornersPath(width, height, topLeft, topRight, bottomLeft,
                                                                bottomRight)

    // Hardware renderers draw shapes without antialiasing unless multisampled; the software
    // renderer antialiases by itself.
    layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
    layer.samples: 4
    layer.smooth: true
    Accessible.ignored: true

    ShapePath {
        fillColor: shape.fillColor
        strokeColor: shape.strokeColor
        // A negative width draws no stroke at all.
        strokeWidth: shape.strokeColor.a > 0 && shape.strokeWidth > 0 ? shape.strokeWidth : -1
        miterLimit: shape.miterLimit
        joinStyle: ShapePath.MiterJoin
        PathSvg { path: shape.path }
    }
}
