<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>pages</name>
    <message id="DAY_EVENTS_LIST"><source>Events of %1</source><translation>Events of %1</translation></message>
    <message id="ROW_ALL_DAY"><source>all day</source><translation>all day</translation></message>
    <message id="ROW_TASK"><source>task</source><translation>task</translation></message>
    <message id="ROW_COMPLETED_TASK"><source>completed task</source><translation>completed task</translation></message>
    <message id="ROW_MARKER"><source>%1 marker</source><translation>%1 marker</translation></message>
    <message id="MARKER_BLUE"><source>blue</source><translation>blue</translation></message>
    <message id="MARKER_GREEN"><source>green</source><translation>green</translation></message>
    <message id="MARKER_YELLOW"><source>yellow</source><translation>yellow</translation></message>
    <message id="MARKER_ORANGE"><source>orange</source><translation>orange</translation></message>
    <message id="MARKER_PINK"><source>pink</source><translation>pink</translation></message>
    <message id="TASK_DONE"><source>Done</source><translation>Done</translation></message>
    <message id="TASK_NOT_SAVED_READ_ONLY"><source>“%1” was not saved: its calendar or file cannot be changed.</source><translation>“%1” was not saved: its calendar or file cannot be changed.</translation></message>
    <message id="TASK_NOT_SAVED_CONFLICT"><source>“%1” was not saved: another program changed it just now.</source><translation>“%1” was not saved: another program changed it just now.</translation></message>
    <message id="TASK_NOT_SAVED_GONE"><source>“%1” was not saved: it no longer exists.</source><translation>“%1” was not saved: it no longer exists.</translation></message>
    <message id="TASK_NOT_SAVED_ERROR"><source>“%1” was not saved: %2</source><translation>“%1” was not saved: %2</translation></message>
</context>
</TS>
