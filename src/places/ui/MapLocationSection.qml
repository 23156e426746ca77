import QtQuick
import Quillora

// The place-name completions of the search text: a header and one row per place, its title
// over its subtitle. Picking a row gives the title, one blank and the subtitle. Nothing shows
// while there are no completions. `held` is true while a finger or button is down on the
// section: the list must then keep still, so the tap picks the row it went down on.
Item {
    id: section
    property var completions: []
    readonly property bool held: finger.active
    // The place text is the service's to make: its title, one blank and its subtitle.
    signal picked(string title, string subtitle)

    visible: completions.length > 0
    implicitHeight: rows.implicitHeight
    height: implicitHeight

    Column {
        id: rows
        width: parent.width
        spacing: 0

        PlaceSectionHeader {
            symbol: "mappin.and.ellipse"
            text: qsTrId("LOCATIONS_ON_MAP")
        }
        Repeater {
            model: section.completions
            PlaceRow {
                required property var modelData
                required property int index
                objectName: "completionRow" + index
                title: modelData.title
                subtitle: modelData.subtitle
                onActivated: section.picked(modelData.title, modelData.subtitle)
            }
        }
    }
    // Above the rows, it only watches: the press still goes on to the row below it.
    Item {
        anchors.fill: rows
        z: 1
        PointHandler {
            id: finger
        }
    }
}
