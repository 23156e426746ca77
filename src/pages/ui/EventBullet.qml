import QtQuick

// The bullet of an event: a filled circle in its calendar's colour with a slightly darker
// rim one point wide, drawn one point inside its square.
Item {
    id: bullet

    property color color: "red"
    // The calendar colour multiplied by gray.
    property color rimColor: Qt.darker(color, 2)

    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        radius: width / 2
        antialiasing: true
        color: bullet.color
        border.width: 1
        border.color: bullet.rimColor
    }
}
