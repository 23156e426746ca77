import QtQuick
import QtQuick.Controls
import Quillora

// The full recurrence editor over the draft's rule: the frequency, the interval, and the
// days, months and positions that belong to the frequency, with the rule in words at the
// bottom. Every change goes into the draft at once; going back keeps it.
FocusScope {
    id: editor
    property DraftEvent draftEvent
    readonly property var frequencyMappings: RecurrenceOptions.frequencyMappings()
    readonly property int frequency: draftEvent ? draftEvent.draftRecurrenceRule.frequency : 0
    signal backRequested()

    implicitWidth: 390
    implicitHeight: 800

    RecurrencePageHeader {
        id: header
        width: parent.width
        title: qsTrId("RECURRENCE")
        backText: qsTrId("REPEAT")
        onBack: editor.backRequested()
    }
    Flickable {
        id: form
        objectName: "recurrenceForm"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: groups.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        // A drag over the form ends text editing.
        onMovementStarted: Qt.inputMethod.hide()

        Column {
            id: groups
            x: 16
            y: 8
            width: form.width - 32
            spacing: 20

            RecurrenceFormGroup {
                width: parent.width
                RecurrenceSegmentedPicker {
                    objectName: "frequencyPicker"
                    width: parent.width
                    labelText: qsTrId("FREQUENCY")
                    texts: editor.frequencyMappings.map(m => m.text)
                    currentIndex: editor.frequencyMappings.findIndex(m => m.frequency === editor.frequency)
                    onActivated: index => editor.draftEvent.draftRecurrenceRule.frequency
                                 = editor.frequencyMappings[index].frequency
                }
            }
            RecurrenceFormGroup {
                width: parent.width
                IntervalSection {
                    width: parent.width
                    draftEvent: editor.draftEvent
                }
            }
            // Only the current frequency's section is built.
            Loader {
                width: parent.width
                active: editor.frequency === 1
                visible: active
                sourceComponent: RecurrenceWeeklySection {
                    draftEvent: editor.draftEvent
                }
            }
            Loader {
                width: parent.width
                active: editor.frequency === 2
                visible: active
                sourceComponent: RecurrenceMonthlySection {
                    draftEvent: editor.draftEvent
                }
            }
            Loader {
                width: parent.width
                active: editor.frequency === 3
                visible: active
                sourceComponent: RecurrenceYearlySection {
                    draftEvent: editor.draftEvent
                }
            }
            Text {
                objectName: "recurrenceSummary"
                width: parent.width
                leftPadding: 16
                rightPadding: 16
                wrapMode: Text.Wrap
                color: "#8e8e93"
                text: editor.draftEvent ? editor.summaryOf(editor.draftEvent.draftRecurrenceRule,
                                                           editor.draftEvent.hasRecurrenceRules,
                                                           editor.draftEvent.keepsStoredRecurrence) : ""
                ScaledFont.size: 15
            }
        }
    }
    // The arguments name what the summary depends on, so the binding follows them.
    function summaryOf(rule, repeats, keeps) {
        return RecurrenceOptions.summary(draftEvent)
    }
}
