<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>settings</name>
    <message id="APPEARANCE"><source>Appearance</source><translation>Darstellung</translation></message>
    <message id="PASTEL_EFFECT"><source>Pastel Effect</source><translation>Pastelleffekt</translation></message>
    <message id="THEME_HEADER_IMAGE"><source>Header Picture</source><translation>Kopfbild</translation></message>
    <message id="LINED_PAPER"><source>Lined Paper</source><translation>Liniertes Papier</translation></message>
    <message id="FIRST_DAY_OF_WEEK"><source>First Day of Week</source><translation>Erster Wochentag</translation></message>
    <message id="FONT_SIZE"><source>Font Size</source><translation>Schriftgröße</translation></message>
    <message id="SELECTED_CALENDARS"><source>Shown Calendars</source><translation>Angezeigte Kalender</translation></message>
    <message id="DEFAULT_CALENDAR"><source>Default Calendar</source><translation>Standardkalender</translation></message>
    <message id="SHOW_END_TIMES"><source>Show End Times</source><translation>Endzeiten anzeigen</translation></message>
    <message id="FIRST_SORT"><source>Sort By</source><translation>Sortieren nach</translation></message>
    <message id="SECOND_SORT"><source>Then By</source><translation>Dann nach</translation></message>
    <message id="SORT_TIME"><source>Start Time</source><translation>Beginn</translation></message>
    <message id="SORT_CALENDAR"><source>Calendar</source><translation>Kalender</translation></message>
    <message id="SORT_TASKS"><source>Tasks First</source><translation>Aufgaben zuerst</translation></message>
    <message id="SORT_ALPHABETICAL"><source>Alphabetical</source><translation>Alphabetisch</translation></message>
    <message id="%@ DEFAULT_ALERT"><source>%1 Default Alert</source><translation>%1 Standardhinweis</translation></message>
    <message id="PERIOD_AHEAD"><source>Search Ahead</source><translation>Suche voraus</translation></message>
    <message id="PERIOD_BACK"><source>Search Back</source><translation>Suche zurück</translation></message>
    <message id="6_MONTHS"><source>6 Months</source><translation>6 Monate</translation></message>
    <message id="1_YEAR"><source>1 Year</source><translation>1 Jahr</translation></message>
    <message id="2_YEARS"><source>2 Years</source><translation>2 Jahre</translation></message>
    <message id="3_YEARS"><source>3 Years</source><translation>3 Jahre</translation></message>
    <message id="5_YEARS"><source>5 Years</source><translation>5 Jahre</translation></message>
    <message id="10_YEARS"><source>10 Years</source><translation>10 Jahre</translation></message>
    <message id="VERSION"><source>Version</source><translation>Version</translation></message>
    <message id="BACK"><source>Back</source><translation>Zurück</translation></message>
    <message id="SAVE"><source>Save</source><translation>Sichern</translation></message>
    <message id="ADD"><source>Add</source><translation>Hinzufügen</translation></message>
    <message id="ON_THIS_COMPUTER"><source>On This Computer</source><translation>Auf diesem Computer</translation></message>
    <message id="NEW_CALENDAR"><source>New Calendar</source><translation>Neuer Kalender</translation></message>
    <message id="EDIT_CALENDAR"><source>Calendar</source><translation>Kalender</translation></message>
    <message id="CALENDAR_NAME"><source>Name</source><translation>Name</translation></message>
    <message id="CALENDAR_COLOR"><source>Color</source><translation>Farbe</translation></message>
    <message id="DELETE_CALENDAR"><source>Delete Calendar</source><translation>Kalender löschen</translation></message>
    <message id="CALENDAR_NAME_EMPTY"><source>A calendar needs a name.</source><translation>Ein Kalender braucht einen Namen.</translation></message>
    <message id="CALENDAR_NAME_TAKEN"><source>There already is a calendar named “%1” on this computer.</source><translation>Auf diesem Computer gibt es schon einen Kalender „%1“.</translation></message>
    <message id="CALENDAR_READ_ONLY"><source>This calendar cannot be changed here.</source><translation>Dieser Kalender kann hier nicht geändert werden.</translation></message>
    <message id="CALENDAR_GONE"><source>The calendar no longer exists.</source><translation>Den Kalender gibt es nicht mehr.</translation></message>
    <message id="CALENDAR_NOT_SAVED"><source>The calendar could not be saved: %1</source><translation>Der Kalender konnte nicht gesichert werden: %1</translation></message>
    <message id="CALENDAR_FOLDERS"><source>Calendar Folders</source><translation>Kalenderordner</translation></message>
    <message id="CALENDAR_FOLDERS_FOOTER"><source>Folders of calendars that other programs keep, such as vdirsyncer or khal. Removing a folder here leaves its files as they are.</source><translation>Ordner mit Kalendern anderer Programme wie vdirsyncer oder khal. Wird ein Ordner hier entfernt, bleiben seine Dateien unverändert.</translation></message>
    <message id="ADD_FOLDER"><source>Add Folder…</source><translation>Ordner hinzufügen …</translation></message>
    <message id="REMOVE_FOLDER"><source>Remove folder %1</source><translation>Ordner %1 entfernen</translation></message>
    <message id="FOLDER_MISSING"><source>The folder %1 does not exist.</source><translation>Den Ordner %1 gibt es nicht.</translation></message>
    <message id="FOLDER_NOT_A_FOLDER"><source>%1 is not a folder.</source><translation>%1 ist kein Ordner.</translation></message>
    <message id="FOLDER_NOT_READABLE"><source>The folder %1 cannot be read.</source><translation>Der Ordner %1 kann nicht gelesen werden.</translation></message>
    <message id="FOLDER_INSIDE_LOCAL"><source>%1 lies inside the folder of the calendars on this computer, which are shown already.</source><translation>%1 liegt im Ordner der Kalender auf diesem Computer, die schon angezeigt werden.</translation></message>
    <message id="FOLDER_ALREADY_ADDED"><source>The folder %1 is added already.</source><translation>Der Ordner %1 ist schon hinzugefügt.</translation></message>
    <message id="MY_EMAIL_ADDRESSES"><source>My E-Mail Addresses</source><translation>Meine E-Mail-Adressen</translation></message>
    <message id="MY_EMAIL_ADDRESSES_FOOTER"><source>An invitation to one of these addresses is an invitation to you.</source><translation>Eine Einladung an eine dieser Adressen ist eine Einladung an Sie.</translation></message>
    <message id="ADD_EMAIL_ADDRESS"><source>Add an e-mail address</source><translation>E-Mail-Adresse hinzufügen</translation></message>
    <message id="REMOVE_EMAIL"><source>Remove %1</source><translation>%1 entfernen</translation></message>
    <message id="EMAIL_INVALID"><source>“%1” is not an e-mail address.</source><translation>„%1“ ist keine E-Mail-Adresse.</translation></message>
    <message id="EMAIL_ALREADY_ADDED"><source>%1 is added already.</source><translation>%1 ist schon hinzugefügt.</translation></message>
    <message id="EVENT_COUNT" numerus="yes"><source>%n event(s)</source><translation><numerusform>%n Termin</numerusform><numerusform>%n Termine</numerusform></translation></message>
    <message id="DELETE_CALENDAR_QUESTION" numerus="yes"><source>Delete “%1” and its %n event(s)?</source><translation><numerusform>„%1“ und seinen %n Termin löschen?</numerusform><numerusform>„%1“ und seine %n Termine löschen?</numerusform></translation></message>
</context>
</TS>
