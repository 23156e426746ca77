<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>pages</name>
    <message id="WEEK %@"><source>Week %1</source><translation>Woche %1</translation></message>
    <message id="DAY %@"><source>Day %1</source><translation>Tag %1</translation></message>
    <message id="DAY_TODAY %@"><source>%1, today</source><translation>%1, heute</translation></message>
    <message id="NEW_EVENT"><source>New event</source><translation>Neuer Termin</translation></message>
    <message id="FILTER_BUTTON"><source>Filter events and tasks</source><translation>Termine und Aufgaben filtern</translation></message>
    <message id="FILTER_SHOWS_EVENTS"><source>Showing events only</source><translation>Nur Termine werden gezeigt</translation></message>
    <message id="FILTER_SHOWS_TASKS"><source>Showing tasks only</source><translation>Nur Aufgaben werden gezeigt</translation></message>
    <message id="FILTER_SHOWS_BOTH"><source>Showing events and tasks</source><translation>Termine und Aufgaben werden gezeigt</translation></message>
    <message id="BACK_TO_CURRENT"><source>Back to today</source><translation>Zurück zu heute</translation></message>
    <message id="FILTER_TITLE"><source>Filter</source><translation>Filter</translation></message>
    <message id="FILTER_SUB_TITLE"><source>Show only events, only tasks, or both.</source><translation>Nur Termine, nur Aufgaben oder beides zeigen.</translation></message>
    <message id="EVENTS"><source>Events</source><translation>Termine</translation></message>
    <message id="TASKS"><source>Tasks</source><translation>Aufgaben</translation></message>
    <message id="BOTH"><source>Both</source><translation>Beides</translation></message>
    <message id="CANCEL"><source>Cancel</source><translation>Abbrechen</translation></message>
    <message id="DAY_EVENTS_LIST"><source>Events of %1</source><translation>Termine am %1</translation></message>
    <message id="ROW_ALL_DAY"><source>all day</source><translation>ganztägig</translation></message>
    <message id="ROW_TASK"><source>task</source><translation>Aufgabe</translation></message>
    <message id="ROW_COMPLETED_TASK"><source>completed task</source><translation>erledigte Aufgabe</translation></message>
    <message id="ROW_MARKER"><source>%1 marker</source><translation>Markierung %1</translation></message>
    <message id="MARKER_BLUE"><source>blue</source><translation>blau</translation></message>
    <message id="MARKER_GREEN"><source>green</source><translation>grün</translation></message>
    <message id="MARKER_YELLOW"><source>yellow</source><translation>gelb</translation></message>
    <message id="MARKER_ORANGE"><source>orange</source><translation>orange</translation></message>
    <message id="MARKER_PINK"><source>pink</source><translation>pink</translation></message>
    <message id="TASK_DONE"><source>Done</source><translation>Erledigt</translation></message>
    <message id="TASK_NOT_SAVED_READ_ONLY"><source>“%1” was not saved: its calendar or file cannot be changed.</source><translation>„%1“ wurde nicht gespeichert: Kalender oder Datei sind schreibgeschützt.</translation></message>
    <message id="TASK_NOT_SAVED_CONFLICT"><source>“%1” was not saved: another program changed it just now.</source><translation>„%1“ wurde nicht gespeichert: Ein anderes Programm hat es gerade geändert.</translation></message>
    <message id="TASK_NOT_SAVED_GONE"><source>“%1” was not saved: it no longer exists.</source><translation>„%1“ wurde nicht gespeichert: Es existiert nicht mehr.</translation></message>
    <message id="TASK_NOT_SAVED_ERROR"><source>“%1” was not saved: %2</source><translation>„%1“ wurde nicht gespeichert: %2</translation></message>
    <message id="PAGES_WEEK_TITLE"><source>Week %1, %2</source><translation>Woche %1, %2</translation></message>
    <message id="PAGES_TURN_HINT"><source>Swipe, or use the arrow keys, Page Up and Page Down to turn the pages; Home goes to today.</source><translation>Wische, oder blättere mit den Pfeiltasten, Bild auf und Bild ab; Pos1 springt zu heute.</translation></message>
    <message id="MONTH_DAY_EVENTS %@"><source>Events: %1</source><translation>Termine: %1</translation></message>
    <message id="YEAR_MONTH_OPENS"><source>Opens the month</source><translation>Öffnet den Monat</translation></message>
</context>
</TS>
