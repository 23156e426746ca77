<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>event</name>
    <message id="CLOSE"><source>Close</source><translation>סגירה</translation></message>
    <message id="EDIT"><source>Edit</source><translation>עריכה</translation></message>
    <message id="DELETE"><source>Delete</source><translation>מחיקה</translation></message>
    <message id="DELETE_ONLY_THIS"><source>Delete only this event</source><translation>מחיקת אירוע זה בלבד</translation></message>
    <message id="DELETE_ALL"><source>Delete all future events</source><translation>מחיקת כל האירועים העתידיים</translation></message>
    <message id="ARE_YOU_SURE_DELETE"><source>Are you sure you want to delete this event?</source><translation>למחוק את האירוע הזה?</translation></message>
    <message id="REPEATING_EVENT"><source>This is a repeating event.</source><translation>זהו אירוע חוזר.</translation></message>
    <message id="DELETE_FAILED %1"><source>Not deleted: %1</source><translation>לא נמחק: %1</translation></message>
    <message id="SAVE_FAILED %1"><source>Not saved: %1</source><translation>לא נשמר: %1</translation></message>
    <message id="ANSWER_FAILED %1"><source>Answer not sent: %1</source><translation>התשובה לא נשלחה: %1</translation></message>
    <message id="CALENDAR"><source>Calendar</source><translation>יומן</translation></message>
    <message id="URL"><source>URL</source><translation>כתובת</translation></message>
    <message id="ORGANIZER"><source>Organizer</source><translation>מארגן</translation></message>
    <message id="PARTICIPANTS"><source>Participants</source><translation>משתתפים</translation></message>
    <message id="NOTES"><source>Notes</source><translation>הערות</translation></message>
    <message id="UNKNOWN"><source>Unknown</source><translation>לא ידוע</translation></message>
    <message id="ACCEPT"><source>Accept</source><translation>אישור</translation></message>
    <message id="MAYBE"><source>Maybe</source><translation>אולי</translation></message>
    <message id="DECLINE"><source>Decline</source><translation>דחייה</translation></message>
    <message id="STATUS_ACCEPTED"><source>accepted</source><translation>אישר/ה</translation></message>
    <message id="STATUS_TENTATIVE"><source>maybe</source><translation>אולי</translation></message>
    <message id="STATUS_DECLINED"><source>declined</source><translation>דחה/תה</translation></message>
    <message id="STATUS_PENDING"><source>no answer yet</source><translation>טרם ענה/תה</translation></message>
    <message id="OPEN_IN_MAPS"><source>Opens the map</source><translation>פותח את המפה</translation></message>
    <message id="ALERTS %1"><source>Alerts: %1</source><translation>התראות: %1</translation></message>
    <message id="ALERT_AT_START"><source>at start of event</source><translation>בתחילת האירוע</translation></message>
    <message id="REPEATS_UNTIL"><source>until %1</source><translation>עד %1</translation></message>
    <message id="MARKER_COLOR"><source>Marker color</source><translation>צבע סימון</translation></message>
    <message id="MARKER_NONE"><source>no color</source><translation>ללא צבע</translation></message>
    <message id="SELECTION_BACK"><source>Back</source><translation>חזרה</translation></message>
    <message id="EDIT_EVENT"><source>Edit event</source><translation>עריכת אירוע</translation></message>
    <message id="ADD"><source>Add</source><translation>הוספה</translation></message>
    <message id="DONE"><source>Done</source><translation>סיום</translation></message>
    <message id="EVENT_TYPE"><source>Type</source><translation>סוג</translation></message>
    <message id="EVENT"><source>Event</source><translation>אירוע</translation></message>
    <message id="TASK"><source>Task</source><translation>משימה</translation></message>
    <message id="TITLE"><source>Title</source><translation>כותרת</translation></message>
    <message id="MARKER"><source>Marker</source><translation>סימון</translation></message>
    <message id="LOCATION"><source>Location</source><translation>מיקום</translation></message>
    <message id="IS_ALL_DAY"><source>All-day</source><translation>כל היום</translation></message>
    <message id="STARTS"><source>Starts</source><translation>התחלה</translation></message>
    <message id="ENDS"><source>Ends</source><translation>סיום</translation></message>
    <message id="REPEAT"><source>Repeat</source><translation>חזרה</translation></message>
    <message id="REPEAT_NEVER"><source>Never</source><translation>אף פעם</translation></message>
    <message id="EVERY_DAY"><source>Every day</source><translation>כל יום</translation></message>
    <message id="EVERY_2_DAYS"><source>Every 2 days</source><translation>כל יומיים</translation></message>
    <message id="EVERY_WEEK"><source>Every week</source><translation>כל שבוע</translation></message>
    <message id="EVERY_2_WEEKS"><source>Every 2 weeks</source><translation>כל שבועיים</translation></message>
    <message id="EVERY_4_WEEKS"><source>Every 4 weeks</source><translation>כל 4 שבועות</translation></message>
    <message id="EVERY_MONTH"><source>Every month</source><translation>כל חודש</translation></message>
    <message id="EVERY_2_MONTHS"><source>Every 2 months</source><translation>כל חודשיים</translation></message>
    <message id="EVERY_YEAR"><source>Every year</source><translation>כל שנה</translation></message>
    <message id="CUSTOM"><source>Custom</source><translation>מותאם אישית</translation></message>
    <message id="END_REPEAT"><source>End repeat</source><translation>סיום החזרה</translation></message>
    <message id="END_REPEAT_DATE"><source>End date</source><translation>תאריך סיום</translation></message>
    <message id="ATTENDEES"><source>Attendees</source><translation>משתתפים</translation></message>
    <message id="AVAILABILITY"><source>Show as</source><translation>הצגה כ</translation></message>
    <message id="EVENT_BUSY"><source>Busy</source><translation>עסוק</translation></message>
    <message id="EVENT_FREE"><source>Free</source><translation>פנוי</translation></message>
    <message id="CHANGE_ONLY_THIS"><source>Save for this event only</source><translation>שמירה לאירוע זה בלבד</translation></message>
    <message id="CHANGE_ALL"><source>Save for future events</source><translation>שמירה לכל האירועים העתידיים</translation></message>
    <message id="PREVIOUS_MONTH"><source>Previous month</source><translation>החודש הקודם</translation></message>
    <message id="NEXT_MONTH"><source>Next month</source><translation>החודש הבא</translation></message>
    <message id="TIME"><source>Time</source><translation>שעה</translation></message>
    <message id="HOUR"><source>Hour</source><translation>שעה</translation></message>
    <message id="MINUTE"><source>Minute</source><translation>דקה</translation></message>
    <message id="TYPE_TIME"><source>Type a time</source><translation>הקלדת שעה</translation></message>
    <message id="NO_CALENDAR_STORE"><source>Not saved: no calendars</source><translation>לא נשמר: אין לוחות שנה</translation></message>
</context>
</TS>
