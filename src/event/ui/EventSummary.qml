import QtQuick
import QtQuick.Controls
import Quillora

// The read-only summary of an event: the title (with the task check box), place and times,
// repetition and alerts, calendar, URL, organizer and attendees, notes with links, and the
// delete button (absent when the event cannot be changed). Every section reads `draft`.
Column {
    id: summary

    property DraftEvent draft
    property ReminderCheckboxDraft checkbox
    property real fontSize: 17

    signal deleteRequested()

    // The place's coordinate: the event's own when it has one, otherwise the first place the
    // location text geocodes to. While the online place services are off the location stays
    // plain text.
    readonly property bool hasCorrectMapLink: PlaceNetwork.enabled
                                              && (draft.structuredLocationHasCoordinate || geocoder.found)
    readonly property double latitude: draft.structuredLocationHasCoordinate ? draft.structuredLocationLatitude
                                                                             : geocoder.latitude
    readonly property double longitude: draft.structuredLocationHasCoordinate ? draft.structuredLocationLongitude
                                                                              : geocoder.longitude

    function openMaps() {
        if (hasCorrectMapLink)
            MapsLauncher.openInMaps(draft.mapsUrl(latitude, longitude), draft.mapsWebUrl(latitude, longitude))
    }
    function geocodeLocation() {
        if (draft && draft.location !== "" && !draft.structuredLocationHasCoordinate && PlaceNetwork.enabled)
            geocoder.geocode(draft.location)
    }

    PlaceGeocoder {
        id: geocoder
        network: PlaceNetwork
    }
    Component.onCompleted: geocodeLocation()
    Connections {
        target: summary.draft
        function onLocationChanged() { summary.geocodeLocation() }
    }

    spacing: 14

    // Set, so that a line follows the layout's direction (right-to-left mirrors it) instead
    // of its own script's.
    component Heading: Text {
        horizontalAlignment: Text.AlignLeft
        color: ActiveTheme.fontColor
        font.family: "Noto Sans"
        font.bold: true
        font.pixelSize: summary.fontSize
        wrapMode: Text.Wrap
    }
    component Footnote: Text {
        horizontalAlignment: Text.AlignLeft
        color: ActiveTheme.fontColor
        font.family: "Noto Sans"
        font.pixelSize: Math.round(summary.fontSize * 0.78)
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }

    // Header: the task check box and the title.
    Row {
        objectName: "headerSection"
        width: summary.width
        spacing: 10
        ReminderCheckbox {
            id: taskBox
            objectName: "dialogTaskCheckbox"
            visible: summary.draft.isReminder
            width: 30
            height: 30
            anchors.verticalCenter: parent.verticalCenter
            checked: summary.checkbox.checked
            tint: summary.checkbox.color
            Accessible.name: summary.draft.title
            Accessible.description: checked ? qsTrId("ROW_COMPLETED_TASK") : qsTrId("ROW_TASK")
            onToggleRequested: summary.checkbox.toggle()
            TapHandler {
                gesturePolicy: TapHandler.ReleaseWithinBounds
                onTapped: taskBox.toggleRequested()
            }
            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
            FocusRing {
                radius: width / 2
            }
        }
        Text {
            objectName: "dialogTitle"
            horizontalAlignment: Text.AlignLeft
            width: summary.width - (taskBox.visible ? taskBox.width + parent.spacing : 0)
            text: summary.draft.title
            textFormat: Text.PlainText
            color: ActiveTheme.fontColor
            font.family: "Noto Sans"
            font.bold: true
            font.pixelSize: Math.round(summary.fontSize * 1.65)
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }

    // Place, date and time.
    Column {
        width: summary.width
        spacing: 4
        // The place turns into a link to the maps once it has a coordinate.
        Footnote {
            id: locationText
            objectName: "locationText"
            readonly property bool hasMapLink: summary.hasCorrectMapLink
            visible: summary.draft.location !== ""
            width: parent.width
            text: summary.draft.location
            color: hasMapLink ? ActiveTheme.accentColor : ActiveTheme.fontColor
            activeFocusOnTab: hasMapLink
            Accessible.role: hasMapLink ? Accessible.Link : Accessible.StaticText
            Accessible.name: text
            Accessible.description: hasMapLink ? qsTrId("OPEN_IN_MAPS") : ""
            Accessible.onPressAction: summary.openMaps()
            Keys.onReturnPressed: summary.openMaps()
            Keys.onSpacePressed: summary.openMaps()

            TapHandler {
                enabled: locationText.hasMapLink
                onTapped: summary.openMaps()
            }
            HoverHandler {
                enabled: locationText.hasMapLink
                cursorShape: Qt.PointingHandCursor
            }
            FocusRing {
                radius: 4
            }
        }
        Footnote {
            objectName: "dateTimeText"
            width: parent.width
            text: EventSummaryFormat.dateTimeLine(summary.draft.startDate, summary.draft.endDate,
                                                  summary.draft.isAllDay, summary.draft.isReminder)
        }
        Footnote {
            objectName: "recurrenceText"
            readonly property string line: EventSummaryFormat.recurrenceLine(summary.draft.hasRecurrenceRules,
                                                                             summary.draft.draftRecurrenceRule,
                                                                             summary.draft.keepsStoredRecurrence)
            visible: line !== ""
            width: parent.width
            text: line
        }
        Footnote {
            objectName: "alertsText"
            readonly property string line: EventSummaryFormat.alertsLine(summary.draft.alarmOffsets)
            visible: line !== ""
            width: parent.width
            text: qsTrId("ALERTS %1").arg(line)
        }
    }

    // Calendar.
    Item {
        width: summary.width
        height: calendarName.height
        Heading {
            anchors.left: parent.left
            text: qsTrId("CALENDAR")
        }
        Heading {
            id: calendarName
            objectName: "calendarText"
            anchors.right: parent.right
            width: Math.min(implicitWidth, parent.width * 0.6)
            horizontalAlignment: Text.AlignRight
            textFormat: Text.StyledText
            text: "<font color='" + (summary.draft.calendarColor !== "" ? summary.draft.calendarColor : "grey")
                  + "'>\u25CF</font> " + summary.draft.calendarTitle.replace(/&/g, "&amp;").replace(/</g, "&lt;")
            Accessible.name: summary.draft.calendarTitle
        }
    }

    // URL.
    Column {
        objectName: "urlSection"
        visible: summary.draft.url.toString() !== ""
        width: summary.width
        spacing: 4
        Heading {
            width: parent.width
            text: qsTrId("URL")
        }
        LinkedText {
            horizontalAlignment: Text.AlignLeft
            width: parent.width
            urlField: true
            text: summary.draft.url.toString()
            font.family: "Noto Sans"
            font.pixelSize: Math.round(summary.fontSize * 0.88)
        }
    }

    // Organizer and attendees.
    Column {
        objectName: "attendeesSection"
        visible: summary.draft.hasAttendees
        width: summary.width
        spacing: 4
        Heading {
            width: parent.width
            text: qsTrId("ORGANIZER")
        }
        Footnote {
            objectName: "organizerText"
            width: parent.width
            text: summary.draft.organizerEmail !== "" ? summary.draft.organizerEmail : qsTrId("UNKNOWN")
        }
        Item {
            width: 1
            height: 6
        }
        Heading {
            width: parent.width
            text: qsTrId("PARTICIPANTS")
        }
        Repeater {
            model: summary.draft.attendeeRows
            delegate: Row {
                required property var modelData
                width: summary.width
                spacing: 6
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.name + ", " + statusName(modelData.status)

                function statusName(status) {
                    return status === 2 ? qsTrId("STATUS_ACCEPTED")
                         : status === 4 ? qsTrId("STATUS_TENTATIVE")
                         : status === 3 ? qsTrId("STATUS_DECLINED") : qsTrId("STATUS_PENDING")
                }

                SymbolIcon {
                    size: Math.round(summary.fontSize * 0.9)
                    name: modelData.status === 2 ? "checkmark.circle"
                        : modelData.status === 3 ? "multiply.circle" : "questionmark.circle"
                    color: modelData.status === 2 ? "#2e9e44" : modelData.status === 4 ? "#f08c00"
                         : modelData.status === 3 ? "#d63a2f" : "grey"
                }
                Column {
                    width: parent.width - parent.spacing - summary.fontSize
                    Footnote {
                        width: parent.width
                        text: modelData.name
                        font.bold: true
                    }
                    Footnote {
                        visible: modelData.showEmail
                        width: parent.width
                        text: modelData.email
                        color: "grey"
                    }
                }
            }
        }
    }

    // Notes with links.
    Column {
        objectName: "notesSection"
        visible: summary.draft.notes !== ""
        width: summary.width
        spacing: 4
        Heading {
            width: parent.width
            text: qsTrId("NOTES")
        }
        LinkedText {
            horizontalAlignment: Text.AlignLeft
            objectName: "notesText"
            width: parent.width
            text: summary.draft.notes
            font.family: "Noto Sans"
            font.pixelSize: summary.fontSize
        }
    }

    // Map of the place; a tap opens it in the maps.
    Item {
        id: mapSection
        objectName: "mapSection"
        visible: summary.hasCorrectMapLink
        width: summary.width
        height: visible ? 200 : 0
        activeFocusOnTab: visible
        Accessible.role: Accessible.Link
        Accessible.name: qsTrId("MAP_OF %1").arg(summary.draft.location)
        Accessible.description: qsTrId("OPEN_IN_MAPS")
        Accessible.onPressAction: summary.openMaps()
        Keys.onReturnPressed: summary.openMaps()
        Keys.onSpacePressed: summary.openMaps()
        MapView {
            id: map
            objectName: "eventMap"
            anchors.fill: parent
            network: mapSection.visible ? PlaceNetwork : null
            latitude: summary.latitude
            longitude: summary.longitude
            title: summary.draft.location
            isScrollEnabled: false
            cornerRadius: 5
        }
        Rectangle {
            anchors.fill: parent
            radius: 5
            color: "transparent"
            border.width: 2
            border.color: Qt.rgba(ActiveTheme.fontColor.r, ActiveTheme.fontColor.g, ActiveTheme.fontColor.b, 0.45)
        }
        TapHandler {
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onTapped: summary.openMaps()
        }
        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
        FocusRing {
            radius: 7
        }
    }

    // Delete.
    Rectangle {
        id: deleteButton
        objectName: "deleteButton"
        visible: !summary.draft.isReadOnly
        x: 5
        width: summary.width - 10
        height: deleteText.implicitHeight + 14
        radius: 10
        color: Qt.rgba(ActiveTheme.fontColor.r, ActiveTheme.fontColor.g, ActiveTheme.fontColor.b,
                       deleteTap.pressed ? 0.45 : 0.3)
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: qsTrId("DELETE")
        Accessible.onPressAction: summary.deleteRequested()
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                event.accepted = true
                summary.deleteRequested()
            }
        }
        Text {
            id: deleteText
            anchors.centerIn: parent
            text: qsTrId("DELETE")
            color: ActiveTheme.fontColor
            font.family: "Noto Sans"
            font.pixelSize: summary.fontSize
        }
        TapHandler {
            id: deleteTap
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onTapped: summary.deleteRequested()
        }
        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
        FocusRing {
            anchors.margins: -2
            radius: 12
        }
    }
}
