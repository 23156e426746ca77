import QtQuick
import QtQuick.Controls
import Quillora

// Asks before deleting: "DELETE" for a single event; "DELETE_ONLY_THIS" and "DELETE_ALL" for
// a repeating one; "CANCEL" (in the destructive red) does nothing. Escape or a tap outside cancels.
Popup {
    id: sheet
    property bool repeating: false
    // span 0: this event only, 1: this and the future events.
    signal deleteChosen(int span)

    readonly property color destructiveColor: ActiveTheme.backgroundFillColor.hslLightness < 0.5 ? "#ff6b61"
                                                                                                  : "#c62828"
    readonly property bool narrow: parent ? parent.width < 700 : true

    function choose(span) {
        sheet.close()
        sheet.deleteChosen(span)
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
    onOpened: firstChoice.forceActiveFocus(Qt.PopupFocusReason)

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
            objectName: "deleteMessage"
            width: parent.width
            padding: 14
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: sheet.repeating ? qsTrId("ARE_YOU_SURE_DELETE") + " " + qsTrId("REPEATING_EVENT")
                                  : qsTrId("ARE_YOU_SURE_DELETE")
            color: ActiveTheme.fontColor
            ScaledFont.size: 13
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        SheetButton {
            id: firstChoice
            objectName: "deleteThisButton"
            label: sheet.repeating ? qsTrId("DELETE_ONLY_THIS") : qsTrId("DELETE")
            onActivated: sheet.choose(0)
        }
        SheetButton {
            objectName: "deleteAllButton"
            visible: sheet.repeating
            label: qsTrId("DELETE_ALL")
            onActivated: sheet.choose(1)
        }
        SheetButton {
            objectName: "deleteCancelButton"
            label: qsTrId("CANCEL")
            textColor: sheet.destructiveColor
            onActivated: sheet.close()
        }
    }
}
