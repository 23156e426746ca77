import QtQuick
import Quillora

// The settings form: appearance, calendars (with the calendars on this computer, the
// calendar folders, the contact folders and the user's e-mail addresses), events, search and the version. Every
// control stores its setting at once. The form is at most 600 points wide, framed by
// dividers on wider windows, on the form background of the theme in effect.
ThemedBackground {
    id: form
    required property SettingsController controller
    readonly property string title: qsTrId("SETTINGS")
    readonly property bool wide: SizeClasses.showsFormDividers(width)
    readonly property alias flickable: flick
    signal themesRequested()
    signal calendarChooserRequested(bool single)
    excludeTabbar: true
    objectName: "settingsForm"

    readonly property color dividerColor: ActiveTheme.darkAppearance ? "#38383a" : "#c6c6c8"

    Rectangle {
        objectName: "leadingDivider"
        visible: form.wide
        anchors.right: column.left
        width: 1
        height: parent.height
        color: form.dividerColor
    }
    Rectangle {
        objectName: "trailingDivider"
        visible: form.wide
        anchors.left: column.right
        width: 1
        height: parent.height
        color: form.dividerColor
    }

    Rectangle {
        id: column
        objectName: "formColumn"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 600)
        height: parent.height
        color: ActiveTheme.formBackgroundColor

        Flickable {
            id: flick
            anchors.fill: parent
            contentHeight: sections.height + 48
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: sections
                x: 16
                y: 20
                width: flick.width - 32
                spacing: 28

                SettingsSection {
                    objectName: "appearanceSection"
                    title: qsTrId("APPEARANCE")
                    ThemeSection {
                        onOpenRequested: form.themesRequested()
                    }
                    PastelEffectSection {}
                    SettingsSwitchRow {
                        objectName: "headerImageSwitch"
                        visible: ActiveTheme.hasHeaderImage
                        icon: "photo"
                        label: qsTrId("THEME_HEADER_IMAGE")
                        checked: Settings.showThemeHeaderImage
                        onToggled: on => Settings.showThemeHeaderImage = on
                    }
                    SettingsSwitchRow {
                        objectName: "linedPaperSwitch"
                        icon: "line.horizontal.3"
                        label: qsTrId("LINED_PAPER")
                        checked: Settings.showEventLines
                        onToggled: on => Settings.showEventLines = on
                    }
                    FirstDayDayOfTheWeekSection { controller: form.controller }
                    FontSizeSection {}
                }

                SettingsSection {
                    objectName: "calendarSection"
                    title: qsTrId("CALENDAR")
                    SettingsRow {
                        objectName: "selectedCalendarsRow"
                        icon: "calendar"
                        label: qsTrId("SELECTED_CALENDARS")
                        activatable: true
                        chevron: true
                        onActivated: form.calendarChooserRequested(false)
                    }
                    DefaultCalendarSetting {
                        separator: false
                        onActivated: form.calendarChooserRequested(true)
                    }
                }
                LocalCalendarsSection {}
                CalendarFoldersSection {}
                ContactFoldersSection {}
                EmailAddressesSection {}

                SettingsSection {
                    objectName: "eventsSection"
                    title: qsTrId("EVENTS")
                    SettingsSwitchRow {
                        objectName: "endTimesSwitch"
                        icon: "clock"
                        label: qsTrId("SHOW_END_TIMES")
                        checked: Settings.showEndTimes
                        onToggled: on => Settings.showEndTimes = on
                    }
                    SortSetting {
                        objectName: "primarySortPicker"
                        label: qsTrId("FIRST_SORT")
                        options: form.controller.sortLabels.map(key => qsTrId(key))
                        currentIndex: form.controller.primarySortPosition
                        onPicked: index => form.controller.choosePrimarySort(index)
                    }
                    SortSetting {
                        objectName: "secondarySortPicker"
                        label: qsTrId("SECOND_SORT")
                        options: form.controller.sortLabels.map(key => qsTrId(key))
                        currentIndex: form.controller.secondarySortPosition
                        onPicked: index => form.controller.chooseSecondarySort(index)
                    }
                    DefaultAlertSetting {
                        objectName: "defaultAlert1Picker"
                        controller: form.controller
                        alertNumber: 1
                        defaultAlarmInterval: Settings.defaultAlarm1
                        onIntervalChosen: seconds => Settings.defaultAlarm1 = seconds
                    }
                    DefaultAlertSetting {
                        objectName: "defaultAlert2Picker"
                        controller: form.controller
                        alertNumber: 2
                        separator: false
                        defaultAlarmInterval: Settings.defaultAlarm2
                        onIntervalChosen: seconds => Settings.defaultAlarm2 = seconds
                    }
                }

                SettingsSection {
                    objectName: "searchSection"
                    title: qsTrId("SEARCH")
                    SearchSetting {
                        objectName: "monthsAheadPicker"
                        symbol: "arrow.clockwise.circle"
                        label: qsTrId("PERIOD_AHEAD")
                        options: form.controller.searchPeriodLabels.map(key => qsTrId(key))
                        currentIndex: form.controller.monthsAheadPosition
                        onPicked: index => form.controller.chooseMonthsAhead(index)
                    }
                    SearchSetting {
                        objectName: "monthsBackPicker"
                        symbol: "arrow.counterclockwise.circle"
                        label: qsTrId("PERIOD_BACK")
                        separator: false
                        options: form.controller.searchPeriodLabels.map(key => qsTrId(key))
                        currentIndex: form.controller.monthsBackPosition
                        onPicked: index => form.controller.chooseMonthsBack(index)
                    }
                }

                SettingsSection {
                    objectName: "placesSection"
                    title: qsTrId("PLACES")
                    footer: qsTrId("ONLINE_PLACE_SERVICES_FOOTER")
                    SettingsSwitchRow {
                        objectName: "onlinePlaceServicesSwitch"
                        icon: "mappin.and.ellipse"
                        label: qsTrId("ONLINE_PLACE_SERVICES")
                        separator: false
                        checked: PlaceNetwork.online
                        onToggled: on => PlaceNetwork.online = on
                    }
                }

                SettingsSection {
                    SettingsRow {
                        id: versionRow
                        objectName: "versionRow"
                        label: qsTrId("VERSION")
                        labelColor: "gray"
                        separator: false
                        accessibleName: label + " " + form.controller.version
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: form.controller.version
                            color: "gray"
                            ScaledFont.size: 17
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }
    }
}
