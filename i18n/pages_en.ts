<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>pages</name>
    <message id="WEEK %@"><source>Week %1</source><translation>Week %1</translation></message>
    <message id="DAY %@"><source>Day %1</source><translation>Day %1</translation></message>
    <message id="DAY_TODAY %@"><source>%1, today</source><translation>%1, today</translation></message>
    <message id="NEW_EVENT"><source>New event</source><translation>New event</translation></message>
    <message id="FILTER_BUTTON"><source>Filter events and tasks</source><translation>Filter events and tasks</translation></message>
    <message id="FILTER_SHOWS_EVENTS"><source>Showing events only</source><translation>Showing events only</translation></message>
    <message id="FILTER_SHOWS_TASKS"><source>Showing tasks only</source><translation>Showing tasks only</translation></message>
    <message id="FILTER_SHOWS_BOTH"><source>Showing events and tasks</source><translation>Showing events and tasks</translation></message>
    <message id="BACK_TO_CURRENT"><source>Back to today</source><translation>Back to today</translation></message>
    <message id="FILTER_TITLE"><source>Filter</source><translation>Filter</translation></message>
    <message id="FILTER_SUB_TITLE"><source>Show only events, only tasks, or both.</source><translation>Show only events, only tasks, or both.</translation></message>
    <message id="EVENTS"><source>Events</source><translation>Events</translation></message>
    <message id="TASKS"><source>Tasks</source><translation>Tasks</translation></message>
    <message id="BOTH"><source>Both</source><translation>Both</translation></message>
    <message id="CANCEL"><source>Cancel</source><translation>Cancel</translation></message>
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
    <message id="PAGES_WEEK_TITLE"><source>Week %1, %2</source><translation>Week %1, %2</translation></message>
    <message id="PAGES_TURN_HINT"><source>Swipe, or use the arrow keys, Page Up and Page Down to turn the pages; Home goes to today.</source><translation>Swipe, or use the arrow keys, Page Up and Page Down to turn the pages; Home goes to today.</translation></message>
    <message id="MONTH_DAY_EVENTS %@"><source>Events: %1</source><translation>Events: %1</translation></message>
    <message id="YEAR_MONTH_OPENS"><source>Opens the month</source><translation>Opens the month</translation></message>
</context>
</TS>
