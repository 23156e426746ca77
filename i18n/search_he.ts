<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>search</name>
    <message id="SEARCH_PLACEHOLDER"><source>Search event titles</source><translation>חיפוש בכותרות אירועים</translation></message>
    <message id="OVERDUE_TASKS"><source>Overdue tasks</source><translation>משימות באיחור</translation></message>
    <message id="COMPLETED_TASKS"><source>Completed tasks</source><translation>משימות שהושלמו</translation></message>
    <message id="UNFINISHED_TASKS"><source>Unfinished tasks</source><translation>משימות פתוחות</translation></message>
    <message id="COLORED_CALENDAR_ITEMS"><source>Marked events</source><translation>אירועים מסומנים</translation></message>
    <message id="BLUE"><source>Blue</source><translation>כחול</translation></message>
    <message id="GREEN"><source>Green</source><translation>ירוק</translation></message>
    <message id="YELLOW"><source>Yellow</source><translation>צהוב</translation></message>
    <message id="ORANGE"><source>Orange</source><translation>כתום</translation></message>
    <message id="PINK"><source>Pink</source><translation>ורוד</translation></message>
    <message id="CLEAR_SEARCH"><source>Clear the search</source><translation>ניקוי החיפוש</translation></message>
    <message id="SEARCH_RESULTS %@"><source>Search results, %1 events</source><translation>תוצאות חיפוש, %1 אירועים</translation></message>
</context>
</TS>
