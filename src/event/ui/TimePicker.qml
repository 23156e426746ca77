import QtQuick
import QtQuick.Controls
import Quillora

// A time picker in the theme: a wheel of hours and a wheel of minutes, and a field to type
// the time. Drag or flick a wheel, turn it with the mouse wheel, or focus it and use Up and
// Down (PageUp/PageDown jump); typing "14:30", "1430" or "2:30 pm" and Enter sets the time.
// Every change raises `picked` with the minutes after midnight.
//     TimePicker { minutes: 14 * 60; onPicked: m => … }
FocusScope {
    id: picker
    property int minutes: 0
    signal picked(int minutes)

    readonly property int hour: Math.floor(minutes / 60)
    readonly property int minute: minutes % 60
    property bool typedWrong: false

    function set(h, m) {
        const value = ((h + 24) % 24) * 60 + (m + 60) % 60
        if (value !== picker.minutes)
            picker.picked(value)
    }

    implicitWidth: 220
    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTrId("TIME")

    component Wheel: Tumbler {
        id: wheel
        property int value
        property int length
        property string accessibleName
        signal stepped(int step)
        model: length
        visibleItemCount: 5
        wrap: true
        width: 64
        height: 170
        currentIndex: value
        activeFocusOnTab: true
        onMovingChanged: if (!moving && currentIndex !== value) stepped(currentIndex - value)
        Accessible.role: Accessible.SpinBox
        Accessible.name: accessibleName
        Accessible.description: String(value).padStart(2, "0")
        Keys.onPressed: event => {
            const steps = { [Qt.Key_Up]: -1, [Qt.Key_Down]: 1, [Qt.Key_PageUp]: -5, [Qt.Key_PageDown]: 5 }
            if (event.key in steps) {
                event.accepted = true
                wheel.stepped(steps[event.key])
            }
        }
        delegate: Component {
            Text {
                required property int index
                text: String(index).padStart(2, "0")
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: ActiveTheme.fontColor
                opacity: 1.0 - Math.abs(Tumbler.displacement) / (wheel.visibleItemCount / 2) * 0.8
                font.weight: index === wheel.value ? Font.DemiBold : Font.Normal
                ScaledFont.size: 20
            }
        }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width
            height: parent.height / parent.visibleItemCount
            radius: 8
            z: -1
            color: Qt.rgba(ActiveTheme.fontColor.r, ActiveTheme.fontColor.g, ActiveTheme.fontColor.b, 0.08)
            border.width: wheel.activeFocus ? 2 : 0
            border.color: ActiveTheme.accentColor
        }
        WheelHandler {
            property real rest: 0
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            onWheel: event => {
                rest += event.angleDelta.y
                while (Math.abs(rest) >= 120) {
                    wheel.stepped(rest > 0 ? -1 : 1)
                    rest -= rest > 0 ? 120 : -120
                }
            }
        }
    }

    Column {
        id: column
        width: parent.width
        spacing: 8
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            Wheel {
                id: hours
                objectName: "hourWheel"
                focus: true
                length: 24
                value: picker.hour
                accessibleName: qsTrId("HOUR")
                onStepped: step => picker.set(picker.hour + step, picker.minute)
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: ":"
                color: ActiveTheme.fontColor
                ScaledFont.size: 20
            }
            Wheel {
                id: minutesWheel
                objectName: "minuteWheel"
                length: 60
                value: picker.minute
                accessibleName: qsTrId("MINUTE")
                onStepped: step => picker.set(picker.hour, picker.minute + step)
            }
        }
        TextField {
            id: typed
            objectName: "typedTime"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, 160)
            horizontalAlignment: Text.AlignHCenter
            placeholderText: qsTrId("TYPE_TIME")
            placeholderTextColor: Qt.rgba(ActiveTheme.fontColor.r, ActiveTheme.fontColor.g, ActiveTheme.fontColor.b, 0.45)
            color: ActiveTheme.fontColor
            inputMethodHints: Qt.ImhPreferNumbers | Qt.ImhNoPredictiveText
            ScaledFont.size: 17
            Accessible.name: qsTrId("TYPE_TIME")
            background: Rectangle {
                radius: 8
                color: "transparent"
                border.width: typed.activeFocus || picker.typedWrong ? 2 : 1
                border.color: picker.typedWrong ? "#e53935" : typed.activeFocus ? ActiveTheme.accentColor
                                                                                : ActiveTheme.lineColor
            }
            onTextEdited: picker.typedWrong = false
            onAccepted: {
                const value = DatePickerRules.parseTime(text)
                picker.typedWrong = value < 0
                if (value >= 0) {
                    picker.set(Math.floor(value / 60), value % 60)
                    text = ""
                }
            }
        }
    }
}
