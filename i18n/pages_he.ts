<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>pages</name>
    <message id="WEEK %@"><source>Week %1</source><translation>שבוע %1</translation></message>
    <message id="DAY %@"><source>Day %1</source><translation>יום %1</translation></message>
    <message id="DAY_TODAY %@"><source>%1, today</source><translation>%1, היום</translation></message>
    <message id="NEW_EVENT"><source>New event</source><translation>אירוע חדש</translation></message>
    <message id="FILTER_BUTTON"><source>Filter events and tasks</source><translation>סינון אירועים ומשימות</translation></message>
    <message id="FILTER_SHOWS_EVENTS"><source>Showing events only</source><translation>מוצגים אירועים בלבד</translation></message>
    <message id="FILTER_SHOWS_TASKS"><source>Showing tasks only</source><translation>מוצגות משימות בלבד</translation></message>
    <message id="FILTER_SHOWS_BOTH"><source>Showing events and tasks</source><translation>מוצגים אירועים ומשימות</translation></message>
    <message id="BACK_TO_CURRENT"><source>Back to today</source><translation>חזרה להיום</translation></message>
    <message id="FILTER_TITLE"><source>Filter</source><translation>סינון</translation></message>
    <message id="FILTER_SUB_TITLE"><source>Show only events, only tasks, or both.</source><translation>הצגת אירועים בלבד, משימות בלבד, או שניהם.</translation></message>
    <message id="EVENTS"><source>Events</source><translation>אירועים</translation></message>
    <message id="TASKS"><source>Tasks</source><translation>משימות</translation></message>
    <message id="BOTH"><source>Both</source><translation>שניהם</translation></message>
    <message id="CANCEL"><source>Cancel</source><translation>ביטול</translation></message>
    <message id="DAY_EVENTS_LIST"><source>Events of %1</source><translation>האירועים של %1</translation></message>
    <message id="ROW_ALL_DAY"><source>all day</source><translation>כל היום</translation></message>
    <message id="ROW_TASK"><source>task</source><translation>משימה</translation></message>
    <message id="ROW_COMPLETED_TASK"><source>completed task</source><translation>משימה שהושלמה</translation></message>
    <message id="ROW_MARKER"><source>%1 marker</source><translation>סימון %1</translation></message>
    <message id="MARKER_BLUE"><source>blue</source><translation>כחול</translation></message>
    <message id="MARKER_GREEN"><source>green</source><translation>ירוק</translation></message>
    <message id="MARKER_YELLOW"><source>yellow</source><translation>צהוב</translation></message>
    <message id="MARKER_ORANGE"><source>orange</source><translation>כתום</translation></message>
    <message id="MARKER_PINK"><source>pink</source><translation>ורוד</translation></message>
    <message id="TASK_DONE"><source>Done</source><translation>בוצע</translation></message>
    <message id="TASK_NOT_SAVED_READ_ONLY"><source>“%1” was not saved: its calendar or file cannot be changed.</source><translation>„%1” לא נשמר: אי אפשר לשנות את היומן או את הקובץ שלו.</translation></message>
    <message id="TASK_NOT_SAVED_CONFLICT"><source>“%1” was not saved: another program changed it just now.</source><translation>„%1” לא נשמר: תוכנה אחרת שינתה אותו זה עתה.</translation></message>
    <message id="TASK_NOT_SAVED_GONE"><source>“%1” was not saved: it no longer exists.</source><translation>„%1” לא נשמר: הוא כבר לא קיים.</translation></message>
    <message id="TASK_NOT_SAVED_ERROR"><source>“%1” was not saved: %2</source><translation>„%1” לא נשמר: %2</translation></message>
    <message id="PAGES_WEEK_TITLE"><source>Week %1, %2</source><translation>שבוע %1, %2</translation></message>
    <message id="PAGES_TURN_HINT"><source>Swipe, or use the arrow keys, Page Up and Page Down to turn the pages; Home goes to today.</source><translation>החליקו, או השתמשו במקשי החיצים, Page Up ו-Page Down כדי לדפדף; Home חוזר להיום.</translation></message>
</context>
</TS>
