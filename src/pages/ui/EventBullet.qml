import QtQuick

// The bullet of an event: a filled circle in its calendar's colour with a slightly darker
// rim one point wide. Its owner places it one point inside the bullet's square.
Rectangle {
    id: bullet

    // The calendar colour multiplied by gray.
    property color rimColor: Qt.darker(color, 2)

    color: "red"
    radius: width / 2
    antialiasing: true
    border.width: 1
    border.color: rimColor
}
