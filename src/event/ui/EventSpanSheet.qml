import QtQuick
import QtQuick.Controls
import Quillora

// Asks how far a change of a repeating event reaches: "CHANGE_ONLY_THIS" and "CHANGE_ALL",
// or only "CHANGE_ALL" when the repetition itself changed. "CANCEL" (in the destructive red),
// Escape or a tap outside change nothing and leave the editor as it is.
Popup {
    id: sheet
    // True when only the whole series can change (the recurrence was edited).
    property bool onlyAll: false
    // span 0: this event only, 1: this and the future events.
    signal spanChosen(int span)

    readonly property color destructiveColor: ActiveTheme.backgroundFillColor.hslLightness < 0.5 ? "#ff6b61"
                                                                                                  : "#c62828"
    readonly property bool narrow: parent ? parent.width < 700 : true

    function choose(span) {
        sheet.close()
        sheet.spanChosen(span)
    }

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    width: parent ? Math.min(parent.width - 24, 420) : 320
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: !parent ? 0 : narrow ? parent.height - height - 12 - RootSafeAreaInsets.bottom
                            : Math.round((parent.height - height) / 2)
    onOpened: (onlyAll ? allButton : thisButton).forceActiveFocus(Qt.PopupFocusReason)

    Overlay.modal: Rectangle {
        color: "#40000000"
    }
    background: Rectangle {
        radius: 14
        color: ActiveTheme.backgroundFillColor
        border.width: 1
        border.color: ActiveTheme.lineColor
    }

    contentItem: Column {
        width: sheet.width
        Text {
            objectName: "spanMessage"
            width: parent.width
            padding: 14
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("REPEATING_EVENT")
            color: ActiveTheme.fontColor
            ScaledFont.size: 13
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        SheetButton {
            id: thisButton
            objectName: "changeThisButton"
            visible: !sheet.onlyAll
            label: qsTrId("CHANGE_ONLY_THIS")
            onActivated: sheet.choose(0)
        }
        SheetButton {
            id: allButton
            objectName: "changeAllButton"
            label: qsTrId("CHANGE_ALL")
            onActivated: sheet.choose(1)
        }
        SheetButton {
            objectName: "changeCancelButton"
            label: qsTrId("CANCEL")
            textColor: sheet.destructiveColor
            onActivated: sheet.close()
        }
    }
}
