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
</context>
</TS>
