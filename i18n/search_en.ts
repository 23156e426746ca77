<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>search</name>
    <message id="SEARCH_PLACEHOLDER"><source>Search event titles</source><translation>Search event titles</translation></message>
    <message id="OVERDUE_TASKS"><source>Overdue tasks</source><translation>Overdue tasks</translation></message>
    <message id="COMPLETED_TASKS"><source>Completed tasks</source><translation>Completed tasks</translation></message>
    <message id="UNFINISHED_TASKS"><source>Unfinished tasks</source><translation>Unfinished tasks</translation></message>
    <message id="COLORED_CALENDAR_ITEMS"><source>Marked events</source><translation>Marked events</translation></message>
    <message id="BLUE"><source>Blue</source><translation>Blue</translation></message>
    <message id="GREEN"><source>Green</source><translation>Green</translation></message>
    <message id="YELLOW"><source>Yellow</source><translation>Yellow</translation></message>
    <message id="ORANGE"><source>Orange</source><translation>Orange</translation></message>
    <message id="PINK"><source>Pink</source><translation>Pink</translation></message>
    <message id="CLEAR_SEARCH"><source>Clear the search</source><translation>Clear the search</translation></message>
    <message id="SEARCH_RESULTS %@"><source>Search results, %1 events</source><translation>Search results, %1 events</translation></message>
</context>
</TS>
