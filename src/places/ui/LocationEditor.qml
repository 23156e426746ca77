import QtQuick
import QtQuick.Controls
import Quillora

// The screen on which the user types a place or picks one: the search field, the current
// position's address, contacts' addresses and place-name completions. Whatever the field
// holds when the screen is left (back, Escape, or a picked row) comes out in `left`.
Popup {
    id: sheet
    objectName: "locationEditor"
    property string selectedLocation
    readonly property alias searchService: locationSearch
    signal left(string text)

    // A picked row: its text becomes the field's and the event's, and the screen closes.
    function pick(text) {
        selectedLocation = text
        locationSearch.searchQuery = text
        // Closed after the tap's release is delivered, so it cannot reach the sheet below.
        Qt.callLater(close)
    }

    parent: Overlay.overlay
    readonly property bool narrow: parent ? parent.width < 700 : true
    width: !parent ? 390 : narrow ? parent.width : Math.min(parent.width - 48, 560)
    height: !parent ? 700 : narrow ? parent.height : Math.min(parent.height - 64, 900)
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    Overlay.modal: Rectangle {
        color: "#59000000"
    }
    background: Rectangle {
        radius: sheet.narrow ? 0 : 14
        color: Qt.darker(ActiveTheme.backgroundFillColor, ActiveTheme.backgroundFillColor.hslLightness > 0.5 ? 1.04 : 0.8)
        border.width: sheet.narrow ? 0 : 1
        border.color: ActiveTheme.lineColor
    }
    Component.onCompleted: {
        sheet.contentItem.LayoutMirroring.enabled = Qt.binding(() => Qt.application.layoutDirection === Qt.RightToLeft)
        sheet.contentItem.LayoutMirroring.childrenInherit = true
    }
    onAboutToShow: {
        // The completions start from the existing location text.
        locationSearch.searchQuery = selectedLocation
        searchField.text = selectedLocation
    }
    onOpened: searchField.input.forceActiveFocus()
    onClosed: {
        selectedLocation = locationSearch.searchQuery
        searchField.input.focus = false
        Qt.inputMethod.hide()
        sheet.left(selectedLocation)
    }

    // Asks only while the screen is shown.
    LocationSearchService {
        id: locationSearch
        network: sheet.visible ? PlaceNetwork : null
        // New completions wait while the list is pressed.
        held: mapSection.held
    }
    KeyboardResponder {
        id: keyboard
    }

    contentItem: Item {
        objectName: "locationEditorContent"
        // Title bar: back to the event, and the screen's name.
        Item {
            id: bar
            width: parent.width
            height: 48
            Item {
                objectName: "locationBackButton"
                anchors.left: parent.left
                width: 88
                height: parent.height
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: qsTrId("BACK")
                Accessible.onPressAction: sheet.close()
                Keys.onPressed: event => {
                    if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                        event.accepted = true
                        sheet.close()
                    }
                }
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 4
                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: bar.LayoutMirroring.enabled ? "chevron.right" : "chevron.left"
                        size: 26
                        color: ActiveTheme.accentColor
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("BACK")
                        color: ActiveTheme.accentColor
                        ScaledFont.size: 17
                    }
                }
                // Closed after the release is delivered, so it cannot reach the sheet below.
                TapHandler {
                    gesturePolicy: TapHandler.ReleaseWithinBounds
                    onTapped: Qt.callLater(sheet.close)
                }
                FocusRing {
                    anchors.margins: 2
                }
            }
            Text {
                anchors.centerIn: parent
                width: parent.width - 200
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: qsTrId("LOCATION")
                color: ActiveTheme.fontColor
                font.weight: Font.DemiBold
                ScaledFont.size: 17
                ScaledFont.weight: Font.DemiBold
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }

        Flickable {
            id: flick
            anchors.top: bar.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            contentHeight: column.implicitHeight + 24
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                policy: flick.contentHeight > flick.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
            }

            Column {
                id: column
                x: 16
                width: flick.width - 32
                spacing: 12

                Row {
                    width: parent.width
                    spacing: 10
                    SearchField {
                        id: searchField
                        objectName: "locationSearchField"
                        themed: false
                        placeholder: qsTrId("SEARCH_LOCATION")
                        width: parent.width - (cancelButton.visible ? cancelButton.width + parent.spacing : 0)
                        onTextChanged: locationSearch.searchQuery = text
                    }
                    // Return leaves with the typed text.
                    Connections {
                        target: searchField.input
                        function onAccepted() { sheet.close() }
                    }
                    Text {
                        id: cancelButton
                        objectName: "locationCancelButton"
                        visible: keyboard.visible
                        anchors.verticalCenter: searchField.verticalCenter
                        text: qsTrId("CANCEL")
                        color: ActiveTheme.accentColor
                        ScaledFont.size: 17
                        Accessible.role: Accessible.Button
                        Accessible.name: text
                        Accessible.onPressAction: Qt.inputMethod.hide()
                        TapHandler {
                            onTapped: {
                                searchField.input.focus = false
                                Qt.inputMethod.hide()
                            }
                        }
                    }
                }

                CurrentLocationSection {
                    objectName: "currentLocationSection"
                    width: parent.width
                    visible: PlaceNetwork.enabled
                    onPicked: text => sheet.pick(text)
                }
                ContactLocationSection {
                    objectName: "contactLocationSection"
                    width: parent.width
                    searchText: locationSearch.searchQuery
                    onPicked: text => sheet.pick(text)
                }
                MapLocationSection {
                    id: mapSection
                    objectName: "mapLocationSection"
                    width: parent.width
                    completions: locationSearch.completions
                    onPicked: (title, subtitle) => sheet.pick(locationSearch.placeText(title, subtitle))
                }
            }
        }
    }
}
