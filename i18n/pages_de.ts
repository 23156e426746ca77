<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>pages</name>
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
</context>
</TS>
