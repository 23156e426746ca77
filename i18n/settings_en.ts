<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>settings</name>
    <message id="APPEARANCE"><source>Appearance</source><translation>Appearance</translation></message>
    <message id="PASTEL_EFFECT"><source>Pastel Effect</source><translation>Pastel Effect</translation></message>
    <message id="THEME_HEADER_IMAGE"><source>Header Picture</source><translation>Header Picture</translation></message>
    <message id="LINED_PAPER"><source>Lined Paper</source><translation>Lined Paper</translation></message>
    <message id="FIRST_DAY_OF_WEEK"><source>First Day of Week</source><translation>First Day of Week</translation></message>
    <message id="FONT_SIZE"><source>Font Size</source><translation>Font Size</translation></message>
    <message id="SELECTED_CALENDARS"><source>Shown Calendars</source><translation>Shown Calendars</translation></message>
    <message id="DEFAULT_CALENDAR"><source>Default Calendar</source><translation>Default Calendar</translation></message>
    <message id="SHOW_END_TIMES"><source>Show End Times</source><translation>Show End Times</translation></message>
    <message id="FIRST_SORT"><source>Sort By</source><translation>Sort By</translation></message>
    <message id="SECOND_SORT"><source>Then By</source><translation>Then By</translation></message>
    <message id="SORT_TIME"><source>Start Time</source><translation>Start Time</translation></message>
    <message id="SORT_CALENDAR"><source>Calendar</source><translation>Calendar</translation></message>
    <message id="SORT_TASKS"><source>Tasks First</source><translation>Tasks First</translation></message>
    <message id="SORT_ALPHABETICAL"><source>Alphabetical</source><translation>Alphabetical</translation></message>
    <message id="%@ DEFAULT_ALERT"><source>%1 Default Alert</source><translation>%1 Default Alert</translation></message>
    <message id="PERIOD_AHEAD"><source>Search Ahead</source><translation>Search Ahead</translation></message>
    <message id="PERIOD_BACK"><source>Search Back</source><translation>Search Back</translation></message>
    <message id="6_MONTHS"><source>6 Months</source><translation>6 Months</translation></message>
    <message id="1_YEAR"><source>1 Year</source><translation>1 Year</translation></message>
    <message id="2_YEARS"><source>2 Years</source><translation>2 Years</translation></message>
    <message id="3_YEARS"><source>3 Years</source><translation>3 Years</translation></message>
    <message id="5_YEARS"><source>5 Years</source><translation>5 Years</translation></message>
    <message id="10_YEARS"><source>10 Years</source><translation>10 Years</translation></message>
    <message id="VERSION"><source>Version</source><translation>Version</translation></message>
    <message id="BACK"><source>Back</source><translation>Back</translation></message>
    <message id="SAVE"><source>Save</source><translation>Save</translation></message>
    <message id="ADD"><source>Add</source><translation>Add</translation></message>
    <message id="ON_THIS_COMPUTER"><source>On This Computer</source><translation>On This Computer</translation></message>
    <message id="NEW_CALENDAR"><source>New Calendar</source><translation>New Calendar</translation></message>
    <message id="EDIT_CALENDAR"><source>Calendar</source><translation>Calendar</translation></message>
    <message id="CALENDAR_NAME"><source>Name</source><translation>Name</translation></message>
    <message id="CALENDAR_COLOR"><source>Color</source><translation>Color</translation></message>
    <message id="DELETE_CALENDAR"><source>Delete Calendar</source><translation>Delete Calendar</translation></message>
    <message id="CALENDAR_NAME_EMPTY"><source>A calendar needs a name.</source><translation>A calendar needs a name.</translation></message>
    <message id="CALENDAR_NAME_TAKEN"><source>There already is a calendar named “%1” on this computer.</source><translation>There already is a calendar named “%1” on this computer.</translation></message>
    <message id="CALENDAR_READ_ONLY"><source>This calendar cannot be changed here.</source><translation>This calendar cannot be changed here.</translation></message>
    <message id="CALENDAR_GONE"><source>The calendar no longer exists.</source><translation>The calendar no longer exists.</translation></message>
    <message id="CALENDAR_NOT_SAVED"><source>The calendar could not be saved: %1</source><translation>The calendar could not be saved: %1</translation></message>
    <message id="CALENDAR_FOLDERS"><source>Calendar Folders</source><translation>Calendar Folders</translation></message>
    <message id="CALENDAR_FOLDERS_FOOTER"><source>Folders of calendars that other programs keep, such as vdirsyncer or khal. Removing a folder here leaves its files as they are.</source><translation>Folders of calendars that other programs keep, such as vdirsyncer or khal. Removing a folder here leaves its files as they are.</translation></message>
    <message id="ADD_FOLDER"><source>Add Folder…</source><translation>Add Folder…</translation></message>
    <message id="REMOVE_FOLDER"><source>Remove folder %1</source><translation>Remove folder %1</translation></message>
    <message id="FOLDER_MISSING"><source>The folder %1 does not exist.</source><translation>The folder %1 does not exist.</translation></message>
    <message id="FOLDER_NOT_A_FOLDER"><source>%1 is not a folder.</source><translation>%1 is not a folder.</translation></message>
    <message id="FOLDER_NOT_READABLE"><source>The folder %1 cannot be read.</source><translation>The folder %1 cannot be read.</translation></message>
    <message id="FOLDER_INSIDE_LOCAL"><source>%1 lies inside the folder of the calendars on this computer, which are shown already.</source><translation>%1 lies inside the folder of the calendars on this computer, which are shown already.</translation></message>
    <message id="FOLDER_ALREADY_ADDED"><source>The folder %1 is added already.</source><translation>The folder %1 is added already.</translation></message>
    <message id="MY_EMAIL_ADDRESSES"><source>My E-Mail Addresses</source><translation>My E-Mail Addresses</translation></message>
    <message id="MY_EMAIL_ADDRESSES_FOOTER"><source>An invitation to one of these addresses is an invitation to you.</source><translation>An invitation to one of these addresses is an invitation to you.</translation></message>
    <message id="ADD_EMAIL_ADDRESS"><source>Add an e-mail address</source><translation>Add an e-mail address</translation></message>
    <message id="REMOVE_EMAIL"><source>Remove %1</source><translation>Remove %1</translation></message>
    <message id="EMAIL_INVALID"><source>“%1” is not an e-mail address.</source><translation>“%1” is not an e-mail address.</translation></message>
    <message id="EMAIL_ALREADY_ADDED"><source>%1 is added already.</source><translation>%1 is added already.</translation></message>
    <message id="EVENT_COUNT" numerus="yes"><source>%n event(s)</source><translation><numerusform>%n event</numerusform><numerusform>%n events</numerusform></translation></message>
    <message id="DELETE_CALENDAR_QUESTION" numerus="yes"><source>Delete “%1” and its %n event(s)?</source><translation><numerusform>Delete “%1” and its %n event?</numerusform><numerusform>Delete “%1” and its %n events?</numerusform></translation></message>
</context>
</TS>
