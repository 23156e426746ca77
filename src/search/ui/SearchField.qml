import QtQuick
import Quillora

// A rounded search field: a magnifying glass at the leading edge, the entry with its
// placeholder, and once the field has been used a clear button while it holds text. `themed`
// draws it in the theme's colours (the search tab), otherwise in the desktop's plain text
// colours (pickers inside sheets). Escape clears the field.
//     SearchField { placeholder: qsTrId("SEARCH_PLACEHOLDER"); onTextChanged: … }
FocusScope {
    id: field

    property alias text: input.text
    property string placeholder
    property bool themed: true
    // Set by the first tap on the field; the clear button shows only after it.
    property bool isEditing: false
    readonly property alias input: input

    readonly property color textColor: themed ? ActiveTheme.fontColor : system.text
    readonly property color placeholderColor: themed ? Qt.rgba(ActiveTheme.fontColor.r, ActiveTheme.fontColor.g,
                                                                ActiveTheme.fontColor.b, 0.3)
                                                     : secondaryColor
    readonly property color symbolColor: themed ? ActiveTheme.accentColor : secondaryColor
    // The desktop's secondary text colour: its text colour, faded.
    readonly property color secondaryColor: Qt.rgba(system.text.r, system.text.g, system.text.b, 0.55)
    readonly property real fontSize: probe.ScaledFont.effectiveSize

    implicitHeight: Math.max(input.implicitHeight + 14, 36)
    implicitWidth: 200

    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    SystemPalette {
        id: system
    }

    Text {
        id: probe
        visible: false
        ScaledFont.size: 17
    }

    // Outline.
    Rectangle {
        anchors.fill: parent
        radius: 10
        color: "transparent"
        border.width: field.themed ? 2 : 0.5
        border.color: field.symbolColor
        antialiasing: true
    }

    SymbolIcon {
        id: glass
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        name: "magnifyingglass"
        size: Math.round(field.fontSize)
        color: field.symbolColor
        Accessible.ignored: true
    }

    TextInput {
        id: input
        objectName: "searchInput"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 32
        anchors.rightMargin: 32
        anchors.verticalCenter: parent.verticalCenter
        focus: true
        clip: true
        color: field.textColor
        selectionColor: field.symbolColor
        selectedTextColor: ActiveTheme.pageBackgroundColor
        font.family: "Noto Sans"
        font.pixelSize: field.fontSize
        horizontalAlignment: Text.AlignLeft
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        activeFocusOnTab: true
        Accessible.role: Accessible.EditableText
        Accessible.name: field.placeholder
        Accessible.searchEdit: true
        Keys.onEscapePressed: event => {
            event.accepted = field.text !== ""
            field.text = ""
        }
        onActiveFocusChanged: if (activeFocus) field.isEditing = true

        Text {
            objectName: "searchPlaceholder"
            anchors.fill: parent
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignLeft
            visible: input.text === ""
            text: field.placeholder
            color: field.placeholderColor
            font: input.font
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }

    // A tap anywhere on the field edits it.
    TapHandler {
        onTapped: {
            field.isEditing = true
            input.forceActiveFocus(Qt.MouseFocusReason)
        }
    }

    SymbolButton {
        objectName: "clearSearchButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: parent.height
        visible: field.isEditing && field.text !== ""
        symbol: "multiply.circle.fill"
        iconSize: Math.round(field.fontSize)
        color: field.symbolColor
        accessibleName: qsTrId("CLEAR_SEARCH")
        onActivated: {
            field.text = ""
            input.forceActiveFocus()
        }
    }
}
