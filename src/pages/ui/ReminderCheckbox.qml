import QtQuick
import Quillora

// The round check box of a task: a ring in the calendar colour, filled when checked. The
// fill grows from the centre with a critically damped spring (half a second to settle). On a
// light page the face sits one point inside a darker outer ring; elsewhere the two rings
// coincide.
Rectangle {
    id: box

    property bool checked: false
    // The calendar colour (red when the event has none) and that colour multiplied by gray.
    property color tint: "red"
    property color rimColor: Qt.darker(tint, 2)
    property bool lightBackground: ActiveTheme.lightBackground
    // Raised by Space, Enter or a screen reader's toggle; the owner changes `checked`.
    signal toggleRequested()

    readonly property real halfSide: Math.min(width, height) / 2
    readonly property real faceInset: lightBackground ? 1 : 0

    // The ring over the button.
    color: "transparent"
    radius: halfSide
    antialiasing: true
    border.width: 1
    border.color: lightBackground ? rimColor : tint

    activeFocusOnTab: true
    Accessible.role: Accessible.CheckBox
    Accessible.name: qsTrId("TASK_DONE")
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onToggleAction: box.toggleRequested()
    Accessible.onPressAction: box.toggleRequested()
    Keys.onSpacePressed: box.toggleRequested()
    Keys.onReturnPressed: box.toggleRequested()
    Keys.onEnterPressed: box.toggleRequested()

    // The face's ring.
    Rectangle {
        visible: box.lightBackground
        anchors.fill: parent
        anchors.margins: box.faceInset
        color: "transparent"
        radius: width / 2
        antialiasing: true
        border.width: 1
        border.color: box.tint
    }

    // The fill: inset into the face by a fifth of the radius when checked, by the whole
    // radius (nothing left) when not, then by one more point.
    Rectangle {
        id: fill
        objectName: "checkFill"
        // How much of the face's radius the fill covers: four fifths when checked, nothing
        // when not. Only this animates, so a change of size never does.
        property real reach: box.checked ? 0.8 : 0
        anchors.fill: parent
        anchors.margins: box.faceInset + box.halfSide * (1 - reach) + 1
        visible: width > 0
        radius: width / 2
        antialiasing: true
        color: box.tint

        // Response 0.5 s, damping fraction 1: ω = 2π / 0.5; SpringAnimation steps every
        // 16 ms, so its spring is ω² × 0.016 and its damping 2ω × 0.016.
        Behavior on reach {
            SpringAnimation {
                spring: 2.53
                damping: 0.40
                epsilon: 0.005
            }
        }
    }
}
