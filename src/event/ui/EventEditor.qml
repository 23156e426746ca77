import QtQuick
import QtQuick.Controls
import Quillora

// The form that creates or changes an event, over a draft. Mode "new" hands Done ("ADD") to
// its presenter (`addRequested`); mode "edit" saves into `originalEvent` itself, asking
// first how far a change of a repeating event reaches. A save that fails keeps the editor
// open with the draft as typed and says why in one line. The sheet cannot be swiped away:
// a swipe down or Escape only writes a diagnostic line; "CANCEL" is the way out.
//     EventEditor { draft: dialog.draft; originalEvent: dialog.event; editType: "edit" }
Popup {
    id: editor

    property DraftEvent draft
    // The stored event in mode "edit"; none in mode "new".
    property var originalEvent
    // "new" or "edit".
    property string editType: "edit"
    // The date rows as text rows that open the pickers in place (large text) instead of
    // compact buttons.
    readonly property bool inlineDates: editor.rules.inlineDateRows(fontSize / 17)
    property bool pickerOpenStartDate: false
    property bool pickerOpenEndDate: false
    // The alert rows: the first always, each further one while the alarms before it exist.
    property Component alertRows: Component {
        Column {
            width: parent ? parent.width : 0
            Repeater {
                model: 3
                AlertSection {
                    required property int index
                    objectName: "alert" + index
                    width: parent.width
                    visible: index === 0 || (editor.draft !== null && editor.draft.alarmOffsets.length >= index)
                    draftEvent: editor.draft
                    alertIndex: index
                    inset: 0
                }
            }
        }
    }
    // Why the last save failed; empty when nothing failed.
    property string problem
    // The presenter that made the editor with createObject sets this so it cleans up after itself.
    property bool destroyWhenClosed: false
    onClosed: if (editor.destroyWhenClosed) editor.destroy()

    // Mode "edit": the draft was saved. Mode "new": unused.
    signal done()
    signal cancelled()
    // Mode "new": "ADD" passed the date check; the presenter saves.
    signal addRequested()

    readonly property bool narrow: parent ? parent.width < 700 : true
    readonly property real fontSize: scaleProbe.ScaledFont.effectiveSize
    readonly property Text scaleProbe: Text {
        ScaledFont.size: 17
    }
    readonly property bool isTask: draft ? draft.isReminder : false
    readonly property color secondaryColor: Qt.rgba(ActiveTheme.fontColor.r, ActiveTheme.fontColor.g,
                                                    ActiveTheme.fontColor.b, 0.6)
    readonly property color cellColor: Qt.rgba(ActiveTheme.fontColor.r, ActiveTheme.fontColor.g,
                                               ActiveTheme.fontColor.b, 0.05)
    readonly property color errorColor: ActiveTheme.backgroundFillColor.hslLightness < 0.5 ? "#ff6b61" : "#c62828"

    readonly property EventEditorController rules: EventEditorController {
        draft: editor.draft
    }

    function finish() {
        editor.rules.fixEndBeforeStart()
        if (editor.editType === "new") {
            editor.addRequested()
            return
        }
        const question = editor.rules.spanQuestion(editor.originalEvent)
        if (question === EventEditorController.NoQuestion) {
            editor.save(0)
        } else {
            spanSheet.onlyAll = question === EventEditorController.ChangeWithRecurrenceOnlyAll
            spanSheet.open()
        }
    }
    function save(span) {
        const why = editor.draft.saveEvent(editor.originalEvent, span)
        editor.showResult(why)
        if (why === "")
            editor.done()
    }
    // `why` empty: the save worked; otherwise the line under the form says what failed.
    function showResult(why) {
        editor.problem = why === "" ? "" : qsTrId("SAVE_FAILED %1").arg(why)
    }
    function endEditing() {
        form.forceActiveFocus()
        Qt.inputMethod.hide()
    }

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    readonly property real sheetTop: parent && narrow ? RootSafeAreaInsets.top + 8 : 0
    width: !parent ? 390 : narrow ? parent.width : Math.min(parent.width - 48, 600)
    height: !parent ? 700 : narrow ? parent.height - sheetTop : Math.min(parent.height - 64, 900)
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: (!parent ? 0 : narrow ? sheetTop : Math.round((parent.height - height) / 2)) + swipe.offset

    Overlay.modal: Rectangle {
        color: "#59000000"
    }
    background: Rectangle {
        radius: 14
        color: ActiveTheme.backgroundFillColor
        border.width: 1
        border.color: ActiveTheme.lineColor
        Rectangle {
            visible: editor.narrow
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 14
            color: parent.color
        }
    }

    Component.onCompleted: {
        editor.contentItem.LayoutMirroring.enabled = Qt.binding(() => Qt.application.layoutDirection === Qt.RightToLeft)
        editor.contentItem.LayoutMirroring.childrenInherit = true
    }
    onOpened: if (editor.editType === "new") titleField.forceActiveFocus(Qt.PopupFocusReason)

    // A text button of the top bar.
    component BarButton: Item {
        id: button
        property string label
        property bool bold: false
        signal activated()
        implicitWidth: barText.implicitWidth + 20
        implicitHeight: 44
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: label
        Accessible.onPressAction: button.activated()
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                event.accepted = true
                button.activated()
            }
        }
        Text {
            id: barText
            anchors.centerIn: parent
            text: button.label
            color: ActiveTheme.accentColor
            opacity: barTap.pressed ? 0.5 : 1
            font.pixelSize: editor.fontSize
            font.weight: button.bold ? Font.DemiBold : Font.Normal
        }
        TapHandler {
            id: barTap
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onTapped: button.activated()
        }
        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
        FocusRing {
            radius: 8
        }
    }

    // A group of rows on a rounded cell, rows separated by hairlines.
    component Group: Rectangle {
        default property alias rows: groupColumn.data
        width: parent ? parent.width : 0
        height: groupColumn.implicitHeight
        radius: 10
        color: editor.cellColor
        Column {
            id: groupColumn
            x: 14
            width: parent.width - 28
        }
    }
    component Separator: Rectangle {
        width: parent ? parent.width : 0
        height: 1
        color: ActiveTheme.lineColor
        opacity: 0.6
    }

    // A label and a switch; the whole row toggles.
    component SwitchRow: Item {
        id: switchRow
        property string label
        property bool checked
        signal toggled(bool on)
        width: parent ? parent.width : 0
        height: Math.max(44, switchLabel.implicitHeight + 12)
        activeFocusOnTab: true
        Accessible.role: Accessible.CheckBox
        Accessible.name: label
        Accessible.checkable: true
        Accessible.checked: checked
        Accessible.onPressAction: switchRow.toggled(!checked)
        Accessible.onToggleAction: switchRow.toggled(!checked)
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                event.accepted = true
                switchRow.toggled(!switchRow.checked)
            }
        }
        Text {
            id: switchLabel
            anchors.left: parent.left
            anchors.right: track.left
            anchors.verticalCenter: parent.verticalCenter
            text: switchRow.label
            color: ActiveTheme.fontColor
            wrapMode: Text.Wrap
            font.pixelSize: editor.fontSize
        }
        Rectangle {
            id: track
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 50
            height: 30
            radius: 15
            color: switchRow.checked ? ActiveTheme.accentColor
                                     : Qt.rgba(ActiveTheme.fontColor.r, ActiveTheme.fontColor.g, ActiveTheme.fontColor.b, 0.2)
            Rectangle {
                width: 26
                height: 26
                radius: 13
                y: 2
                x: switchRow.checked !== switchRow.LayoutMirroring.enabled ? parent.width - width - 2 : 2
                color: "#ffffff"
                // An edge that shows where the accent colour itself is near white.
                border.width: 1
                border.color: "#59000000"
                Behavior on x {
                    NumberAnimation { duration: 120 }
                }
            }
            FocusRing {
                control: switchRow
                radius: 17
            }
        }
        TapHandler {
            onTapped: switchRow.toggled(!switchRow.checked)
        }
    }

    // Two or more choices side by side, one chosen; tap one, or Left/Right with the keyboard.
    component Segments: Item {
        id: segments
        property var labels: []
        property int current: 0
        property string accessibleName
        signal chosen(int index)
        implicitHeight: 34
        activeFocusOnTab: true
        Accessible.role: Accessible.PageTabList
        Accessible.name: accessibleName
        Keys.onPressed: event => {
            const step = event.key === Qt.Key_Left ? -1 : event.key === Qt.Key_Right ? 1 : 0
            if (step !== 0) {
                event.accepted = true
                const next = Math.max(0, Math.min(labels.length - 1, current + (LayoutMirroring.enabled ? -step : step)))
                if (next !== current)
                    segments.chosen(next)
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: 9
            color: Qt.rgba(ActiveTheme.fontColor.r, ActiveTheme.fontColor.g, ActiveTheme.fontColor.b, 0.08)
        }
        Row {
            anchors.fill: parent
            anchors.margins: 2
            Repeater {
                model: segments.labels
                Item {
                    required property int index
                    required property string modelData
                    objectName: segments.objectName + "_" + index
                    width: parent.width / segments.labels.length
                    height: parent.height
                    Accessible.role: Accessible.PageTab
                    Accessible.name: modelData
                    Accessible.selected: index === segments.current
                    Accessible.onPressAction: segments.chosen(index)
                    Rectangle {
                        anchors.fill: parent
                        radius: 7
                        visible: index === segments.current
                        color: ActiveTheme.backgroundFillColor
                        border.width: 1
                        border.color: ActiveTheme.lineColor
                    }
                    Text {
                        anchors.centerIn: parent
                        width: parent.width - 8
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        text: modelData
                        color: ActiveTheme.fontColor
                        font.pixelSize: editor.fontSize * 0.85
                        font.weight: index === segments.current ? Font.DemiBold : Font.Normal
                    }
                    TapHandler {
                        onTapped: if (index !== segments.current) segments.chosen(index)
                    }
                }
            }
        }
        FocusRing {
            radius: 11
        }
    }

    // A one-line text field of the form.
    component FormField: TextField {
        width: parent ? parent.width : 0
        height: Math.max(44, implicitHeight)
        leftPadding: 0
        rightPadding: 0
        color: ActiveTheme.fontColor
        placeholderTextColor: Qt.rgba(ActiveTheme.fontColor.r, ActiveTheme.fontColor.g, ActiveTheme.fontColor.b, 0.4)
        selectionColor: ActiveTheme.accentColor
        selectedTextColor: ActiveTheme.backgroundFillColor
        font.pixelSize: editor.fontSize
        Accessible.name: placeholderText
        background: Item {}
    }

    // A row that opens another view: the label, a value in the secondary colour, a chevron.
    component NavigationRow: Item {
        id: nav
        property string label
        property string value
        property color bulletColor: "transparent"
        signal activated()
        width: parent ? parent.width : 0
        height: Math.max(44, navLabel.implicitHeight + 12)
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: label + ", " + value
        Accessible.onPressAction: nav.activated()
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                event.accepted = true
                nav.activated()
            }
        }
        Text {
            id: navLabel
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: nav.label
            color: ActiveTheme.fontColor
            font.pixelSize: editor.fontSize
        }
        Row {
            anchors.right: chevron.left
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Text {
                visible: nav.bulletColor.a > 0
                text: "\u2022"
                color: nav.bulletColor
                font.bold: true
                font.pixelSize: editor.fontSize
            }
            Text {
                width: Math.max(0, Math.min(implicitWidth, nav.width - navLabel.implicitWidth - 60))
                elide: Text.ElideRight
                text: nav.value
                color: editor.secondaryColor
                font.pixelSize: editor.fontSize
            }
        }
        SymbolIcon {
            id: chevron
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron.right"
            size: 20
            color: editor.secondaryColor
        }
        TapHandler {
            onTapped: nav.activated()
        }
        FocusRing {
            radius: 6
        }
    }

    contentItem: FocusScope {
        id: content
        Accessible.role: Accessible.Dialog
        Accessible.name: bar.titleText

        Keys.onEscapePressed: event => {
            event.accepted = true
            editor.rules.noteDismissAttempt()
        }

        Item {
            id: bar
            objectName: "editorBar"
            readonly property string titleText: editor.editType === "new" ? qsTrId("NEW_EVENT") : qsTrId("EDIT_EVENT")
            width: parent.width
            height: 56
            // The grabber: a swipe down on the bar moves the sheet a little and springs back.
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 5
                width: 36
                height: 5
                radius: 2.5
                color: ActiveTheme.lineColor
                visible: editor.narrow
            }
            BarButton {
                objectName: "cancelButton"
                anchors.left: parent.left
                anchors.leftMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                label: qsTrId("CANCEL")
                onActivated: editor.cancelled()
            }
            Text {
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 200)
                elide: Text.ElideRight
                text: bar.titleText
                color: ActiveTheme.fontColor
                font.pixelSize: editor.fontSize
                font.weight: Font.DemiBold
            }
            BarButton {
                objectName: "doneButton"
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                label: editor.editType === "new" ? qsTrId("ADD") : qsTrId("DONE")
                bold: true
                onActivated: editor.finish()
            }
            DragHandler {
                id: swipe
                target: null
                xAxis.enabled: false
                readonly property real offset: active ? Math.max(0, translation.y) * 0.3 : 0
                onActiveChanged: if (!active && translation.y > 40) editor.rules.noteDismissAttempt()
            }
        }

        Flickable {
            id: form
            objectName: "editorForm"
            anchors.top: bar.bottom
            anchors.bottom: problemLine.visible ? problemLine.top : parent.bottom
            width: parent.width
            clip: true
            contentWidth: width
            contentHeight: groups.implicitHeight + 32
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            // A drag of the form closes the keyboard.
            onMovementStarted: editor.endEditing()

            Column {
                id: groups
                x: 16
                y: 8
                width: form.width - 32
                spacing: 22

                Group {
                    Item {
                        width: parent.width
                        height: 52
                        Segments {
                            objectName: "eventTypeChoice"
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width
                            accessibleName: qsTrId("EVENT_TYPE")
                            labels: ["\u2022 " + qsTrId("EVENT"), "\u2713 " + qsTrId("TASK")]
                            current: editor.isTask ? 1 : 0
                            onChosen: index => editor.rules.setIsTask(index === 1)
                        }
                    }
                    Separator {}
                    FormField {
                        id: titleField
                        objectName: "titleField"
                        placeholderText: qsTrId("TITLE")
                        text: editor.draft ? editor.draft.title : ""
                        onTextEdited: editor.draft.title = text
                    }
                    Separator {}
                    Item {
                        width: parent.width
                        height: 44
                        Text {
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTrId("MARKER")
                            color: ActiveTheme.fontColor
                            font.pixelSize: editor.fontSize
                        }
                        MarkerColorPicker {
                            objectName: "markerPicker"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            options: ["clear", "blue", "green", "yellow", "orange", "pink"]
                            selected: options[editor.draft ? editor.draft.markerColor : 0]
                            onEdited: option => editor.draft.markerColor = options.indexOf(option)
                        }
                    }
                    Separator {}
                    LocationRow {
                        objectName: "locationRow"
                        location: editor.draft ? editor.draft.location : ""
                        fontSize: editor.fontSize
                        onEdited: text => editor.draft.location = text
                    }
                }

                Group {
                    SwitchRow {
                        objectName: "allDaySwitch"
                        label: qsTrId("IS_ALL_DAY")
                        checked: editor.draft ? editor.draft.isAllDay : false
                        onToggled: on => editor.draft.isAllDay = on
                    }
                    Separator {}
                    EditorDateRow {
                        objectName: "startRow"
                        label: qsTrId("STARTS")
                        date: editor.draft ? editor.draft.startDate : new Date()
                        dateOnly: editor.draft ? editor.draft.isAllDay : false
                        inlineStyle: editor.inlineDates
                        fontSize: editor.fontSize
                        open: editor.pickerOpenStartDate
                        onPicked: d => editor.rules.moveStart(d)
                        onToggled: {
                            editor.pickerOpenStartDate = !editor.pickerOpenStartDate
                            editor.pickerOpenEndDate = false
                            editor.endEditing()
                        }
                    }
                    Separator {
                        visible: !editor.isTask
                    }
                    EditorDateRow {
                        objectName: "endRow"
                        visible: !editor.isTask
                        label: qsTrId("ENDS")
                        date: editor.draft ? editor.draft.endDate : new Date()
                        dateOnly: editor.draft ? editor.draft.isAllDay : false
                        inlineStyle: editor.inlineDates
                        fontSize: editor.fontSize
                        open: editor.pickerOpenEndDate
                        invalid: editor.rules.endBeforeStart
                        struck: editor.rules.endBeforeStart
                        onPicked: d => editor.draft.endDate = d
                        onToggled: {
                            editor.pickerOpenStartDate = false
                            editor.pickerOpenEndDate = !editor.pickerOpenEndDate
                            editor.endEditing()
                        }
                    }
                    Item {
                        objectName: "durationOptions"
                        visible: !editor.isTask && editor.draft && !editor.draft.isAllDay
                        width: parent.width
                        height: visible ? 36 : 0
                        Row {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            Repeater {
                                model: editor.rules.durationOptions()
                                Item {
                                    id: option
                                    required property int modelData
                                    readonly property string label: editor.rules.durationLabel(modelData)
                                    readonly property bool current: editor.rules.durationMinutes === modelData
                                    objectName: "duration_" + label
                                    width: optionText.implicitWidth + 4 + 10
                                    height: 36
                                    activeFocusOnTab: true
                                    Accessible.role: Accessible.Button
                                    Accessible.name: label
                                    Accessible.checked: current
                                    Accessible.onPressAction: editor.rules.applyDuration(modelData)
                                    Keys.onPressed: event => {
                                        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                                                || event.key === Qt.Key_Space) {
                                            event.accepted = true
                                            editor.rules.applyDuration(option.modelData)
                                        }
                                    }
                                    Text {
                                        id: optionText
                                        anchors.centerIn: parent
                                        text: option.label
                                        color: option.current ? ActiveTheme.fontColor : ActiveTheme.accentColor
                                        font.pixelSize: editor.fontSize * 0.9
                                    }
                                    TapHandler {
                                        onTapped: editor.rules.applyDuration(option.modelData)
                                    }
                                    FocusRing {
                                        radius: 6
                                    }
                                }
                            }
                        }
                    }
                    Separator {}
                    RecurrenceSection {
                        objectName: "recurrenceRow"
                        width: parent.width
                        inset: 0
                        draftEvent: editor.draft
                        customRecurrenceSelected: editor.rules.customRecurrenceSelected
                        onCustomRecurrenceSelectedChanged: editor.rules.customRecurrenceSelected = customRecurrenceSelected
                    }
                    Separator {
                        visible: endRepeat.visible
                    }
                    SwitchRow {
                        id: endRepeat
                        objectName: "endRepeatSwitch"
                        visible: editor.draft ? editor.draft.hasRecurrenceRules : false
                        label: qsTrId("END_REPEAT")
                        checked: editor.draft ? editor.draft.hasRecurrenceEndToggle : false
                        onToggled: on => editor.rules.setRecurrenceEndOn(on)
                    }
                    EditorDateRow {
                        objectName: "endRepeatDateRow"
                        visible: endRepeat.visible && endRepeat.checked
                        label: qsTrId("END_REPEAT_DATE")
                        date: editor.rules.recurrenceEndShown
                        dateOnly: true
                        fontSize: editor.fontSize
                        onPicked: d => editor.rules.setRecurrenceEndDate(d)
                    }
                }

                Group {
                    NavigationRow {
                        objectName: "calendarRow"
                        label: qsTrId("CALENDAR")
                        value: editor.draft ? editor.draft.calendarTitle : ""
                        bulletColor: editor.draft && editor.draft.calendarColor !== "" ? editor.draft.calendarColor
                                                                                        : "grey"
                        onActivated: calendarSheet.open()
                    }
                    Separator {
                        visible: attendeesRow.visible
                    }
                    NavigationRow {
                        id: attendeesRow
                        objectName: "attendeesRow"
                        visible: !editor.isTask
                        label: qsTrId("ATTENDEES")
                        value: editor.draft ? editor.draft.attendeeCount : 0
                        onActivated: attendeesSheet.open()
                    }
                }

                Group {
                    visible: alertLoader.active || availabilityRow.visible
                    Loader {
                        id: alertLoader
                        objectName: "alertRows"
                        active: editor.alertRows !== null
                        visible: active
                        width: parent.width
                        sourceComponent: editor.alertRows
                    }
                    Item {
                        id: availabilityRow
                        objectName: "availabilityRow"
                        visible: editor.draft ? editor.draft.availability !== -1 : false
                        width: parent.width
                        height: visible ? 52 : 0
                        Text {
                            id: availabilityLabel
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTrId("AVAILABILITY")
                            color: ActiveTheme.fontColor
                            font.pixelSize: editor.fontSize
                        }
                        Segments {
                            objectName: "availabilityChoice"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(220, parent.width - availabilityLabel.implicitWidth - 12)
                            accessibleName: qsTrId("AVAILABILITY")
                            labels: [qsTrId("EVENT_BUSY"), qsTrId("EVENT_FREE")]
                            current: editor.draft && editor.draft.availability === 1 ? 1 : 0
                            onChosen: index => editor.rules.chooseAvailability(index)
                        }
                    }
                }

                Group {
                    FormField {
                        objectName: "urlField"
                        placeholderText: qsTrId("URL")
                        inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                        text: editor.draft ? editor.draft.url.toString() : ""
                        onTextEdited: editor.rules.setUrlText(text)
                    }
                    Separator {}
                    TextArea {
                        id: notesField
                        objectName: "notesField"
                        width: parent.width
                        height: Math.max(120, implicitHeight)
                        leftPadding: 0
                        rightPadding: 0
                        topPadding: 10
                        bottomPadding: 10
                        wrapMode: TextEdit.Wrap
                        placeholderText: qsTrId("NOTES")
                        placeholderTextColor: Qt.rgba(ActiveTheme.fontColor.r, ActiveTheme.fontColor.g,
                                                      ActiveTheme.fontColor.b, 0.4)
                        color: ActiveTheme.fontColor
                        selectionColor: ActiveTheme.accentColor
                        selectedTextColor: ActiveTheme.backgroundFillColor
                        font.pixelSize: editor.fontSize
                        Accessible.name: qsTrId("NOTES")
                        background: Item {}
                        text: editor.draft ? editor.draft.notes : ""
                        onTextChanged: if (editor.draft && text !== editor.draft.notes) editor.draft.notes = text
                    }
                }
            }
        }

        // Why the last save did not happen, in one line.
        Text {
            id: problemLine
            objectName: "editorProblemLine"
            visible: editor.problem !== ""
            anchors.bottom: parent.bottom
            width: parent.width
            padding: 10
            text: editor.problem
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            color: editor.errorColor
            font.pixelSize: Math.round(editor.fontSize * 0.8)
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
    }

    AttendeesSheet {
        id: attendeesSheet
        draft: editor.draft
    }

    EventSpanSheet {
        id: spanSheet
        objectName: "spanSheet"
        onSpanChosen: span => editor.save(span)
    }

    // The calendar choice: the writable calendars, one picked.
    Popup {
        id: calendarSheet
        objectName: "calendarSheet"
        parent: Overlay.overlay
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        padding: 0
        width: parent ? Math.min(parent.width - 24, 500) : 360
        height: parent ? Math.min(parent.height - 48, 560) : 500
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0
        Overlay.modal: Rectangle {
            color: "#40000000"
        }
        background: Rectangle {
            radius: 14
            color: ActiveTheme.backgroundFillColor
            border.width: 1
            border.color: ActiveTheme.lineColor
        }
        contentItem: Loader {
            active: calendarSheet.visible
            sourceComponent: CalendarChooser {
                singleSelect: true
                withBackground: false
                calendarIdentifier: editor.draft ? editor.draft.calendarIdentifier : ""
                onCalendarChosen: id => editor.rules.chooseCalendar(id)
                onCloseRequested: calendarSheet.close()
            }
        }
    }
}
