<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>search</name>
    <message id="SEARCH_PLACEHOLDER"><source>Search event titles</source><translation>Terminnamen durchsuchen</translation></message>
    <message id="OVERDUE_TASKS"><source>Overdue tasks</source><translation>Überfällige Aufgaben</translation></message>
    <message id="COMPLETED_TASKS"><source>Completed tasks</source><translation>Erledigte Aufgaben</translation></message>
    <message id="UNFINISHED_TASKS"><source>Unfinished tasks</source><translation>Offene Aufgaben</translation></message>
    <message id="COLORED_CALENDAR_ITEMS"><source>Marked events</source><translation>Markierte Termine</translation></message>
    <message id="BLUE"><source>Blue</source><translation>Blau</translation></message>
    <message id="GREEN"><source>Green</source><translation>Grün</translation></message>
    <message id="YELLOW"><source>Yellow</source><translation>Gelb</translation></message>
    <message id="ORANGE"><source>Orange</source><translation>Orange</translation></message>
    <message id="PINK"><source>Pink</source><translation>Rosa</translation></message>
    <message id="CLEAR_SEARCH"><source>Clear the search</source><translation>Suche leeren</translation></message>
    <message id="SEARCH_RESULTS %@"><source>Search results, %1 events</source><translation>Suchergebnisse, %1 Termine</translation></message>
</context>
</TS>
