import QtQuick
import Quillora

// A segmented choice among a few texts; the current segment is filled with the accent colour.
// A tap or click on a segment, or the arrow keys, choose.
//     RecurrenceSegmentedPicker { labelText: qsTrId("FREQUENCY"); texts: [...]; currentIndex: 1
//                                 onActivated: i => ... }
FocusScope {
    id: picker
    property string labelText
    property var texts: []
    property int currentIndex: 0
    signal activated(int index)

    implicitHeight: 36
    implicitWidth: 320
    activeFocusOnTab: true
    Accessible.role: Accessible.PageTabList
    Accessible.name: labelText

    function choose(index) {
        if (index < 0 || index >= texts.length || index === currentIndex)
            return
        activated(index)
    }
    Keys.onPressed: event => {
        const forward = picker.LayoutMirroring.enabled ? -1 : 1
        if (event.key === Qt.Key_Right) {
            picker.choose(picker.currentIndex + forward)
            event.accepted = true
        } else if (event.key === Qt.Key_Left) {
            picker.choose(picker.currentIndex - forward)
            event.accepted = true
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: "transparent"
        border.width: 1
        border.color: ActiveTheme.accentColor
    }
    Row {
        anchors.fill: parent
        Repeater {
            model: picker.texts
            delegate: Rectangle {
                id: segment
                required property string modelData
                required property int index
                readonly property bool current: index === picker.currentIndex
                objectName: "segment_" + index
                width: picker.width / Math.max(1, picker.texts.length)
                height: picker.height
                radius: 8
                color: current ? ActiveTheme.accentColor : "transparent"
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData
                Accessible.checkable: true
                Accessible.checked: current
                Accessible.onPressAction: picker.choose(index)
                Text {
                    anchors.centerIn: parent
                    width: parent.width - 6
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: segment.modelData
                    color: segment.current ? (ActiveTheme.accentColor.hslLightness > 0.75 ? ActiveTheme.backgroundFillColor : "white")
                                           : ActiveTheme.accentColor
                    ScaledFont.size: 15
                }
                Rectangle {
                    visible: segment.index > 0 && !segment.current
                             && segment.index - 1 !== picker.currentIndex
                    width: 1
                    height: parent.height - 12
                    anchors.verticalCenter: parent.verticalCenter
                    color: ActiveTheme.accentColor
                    opacity: 0.5
                }
                TapHandler {
                    gesturePolicy: TapHandler.ReleaseWithinBounds
                    onTapped: picker.choose(segment.index)
                }
            }
        }
    }
    FocusRing {
        radius: 8
    }
}
