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
    <message id="NONE"><source>None</source><translation>ללא</translation></message>
    <message id="AT_TIME_OF_EVENT"><source>At time of event</source><translation>בזמן האירוע</translation></message>
    <message id="5M"><source>5 minutes before</source><translation>5 דקות לפני</translation></message>
    <message id="10M"><source>10 minutes before</source><translation>10 דקות לפני</translation></message>
    <message id="15M"><source>15 minutes before</source><translation>15 דקות לפני</translation></message>
    <message id="30M"><source>30 minutes before</source><translation>30 דקות לפני</translation></message>
    <message id="1H"><source>1 hour before</source><translation>שעה לפני</translation></message>
    <message id="2H"><source>2 hours before</source><translation>שעתיים לפני</translation></message>
    <message id="1D"><source>1 day before</source><translation>יום לפני</translation></message>
    <message id="2D"><source>2 days before</source><translation>יומיים לפני</translation></message>
    <message id="1W"><source>1 week before</source><translation>שבוע לפני</translation></message>
    <message id="CUSTOM"><source>Custom</source><translation>מותאם אישית</translation></message>
</context>
</TS>
