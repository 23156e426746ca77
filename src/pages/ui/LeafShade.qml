import QtQuick
import Quillora

// Darkens a turning leaf as it tilts away from the light, a little less near its hinge than
// at its free edge, so the sheet reads as paper bending away rather than a flat card.
Rectangle {
    id: leafShade

    property int hinge: PageFlipTransform.LeftEdge
    property real shade: 0

    readonly property bool hingeAtStart: hinge !== PageFlipTransform.RightEdge
    readonly property color nearHinge: Qt.rgba(0, 0, 0, shade * 0.55)
    readonly property color atEdge: Qt.rgba(0, 0, 0, shade)

    visible: shade > 0
    gradient: Gradient {
        orientation: leafShade.hinge === PageFlipTransform.TopEdge ? Gradient.Vertical : Gradient.Horizontal
        GradientStop { position: 0; color: leafShade.hingeAtStart ? leafShade.nearHinge : leafShade.atEdge }
        GradientStop { position: 1; color: leafShade.hingeAtStart ? leafShade.atEdge : leafShade.nearHinge }
    }
}
