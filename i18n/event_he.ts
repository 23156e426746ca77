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
    <!-- Recurrence editor and alert rows -->
    <message id="REPEAT"><source>Repeat</source><translation>חזרה</translation></message>
    <message id="REPEAT_NEVER"><source>Never</source><translation>אף פעם</translation></message>
    <message id="EVERY_DAY"><source>Every Day</source><translation>כל יום</translation></message>
    <message id="EVERY_2_DAYS"><source>Every 2 Days</source><translation>כל יומיים</translation></message>
    <message id="EVERY_WEEK"><source>Every Week</source><translation>כל שבוע</translation></message>
    <message id="EVERY_2_WEEKS"><source>Every 2 Weeks</source><translation>כל שבועיים</translation></message>
    <message id="EVERY_4_WEEKS"><source>Every 4 Weeks</source><translation>כל 4 שבועות</translation></message>
    <message id="EVERY_MONTH"><source>Every Month</source><translation>כל חודש</translation></message>
    <message id="EVERY_2_MONTHS"><source>Every 2 Months</source><translation>כל חודשיים</translation></message>
    <message id="EVERY_YEAR"><source>Every Year</source><translation>כל שנה</translation></message>
    <message id="CUSTOM"><source>Custom</source><translation>מותאם אישית</translation></message>
    <message id="RECURRENCE"><source>Recurrence</source><translation>חזרתיות</translation></message>
    <message id="FREQUENCY"><source>Frequency</source><translation>תדירות</translation></message>
    <message id="DAILY"><source>Daily</source><translation>יומי</translation></message>
    <message id="WEEKLY"><source>Weekly</source><translation>שבועי</translation></message>
    <message id="MONTHLY"><source>Monthly</source><translation>חודשי</translation></message>
    <message id="YEARLY"><source>Yearly</source><translation>שנתי</translation></message>
    <message id="EACH"><source>Every</source><translation>כל</translation></message>
    <message id="SINGULAR_DAY"><source>day</source><translation>יום</translation></message>
    <message id="PLURAL_DAYS"><source>days</source><translation>ימים</translation></message>
    <message id="SINGULAR_WEEK"><source>week</source><translation>שבוע</translation></message>
    <message id="PLURAL_WEEKS"><source>weeks</source><translation>שבועות</translation></message>
    <message id="SINGULAR_MONTH"><source>month</source><translation>חודש</translation></message>
    <message id="PLURAL_MONTHS"><source>months</source><translation>חודשים</translation></message>
    <message id="SINGULAR_YEAR"><source>year</source><translation>שנה</translation></message>
    <message id="PLURAL_YEARS"><source>years</source><translation>שנים</translation></message>
    <message id="RECURRENCE_MODE"><source>Repeat by</source><translation>חזרה לפי</translation></message>
    <message id="ON_THE..."><source>On the…</source><translation>ב…</translation></message>
    <message id="DAYS_OF_WEEK"><source>Days of Week</source><translation>ימים בשבוע</translation></message>
    <message id="DAY_OF_WEEK"><source>Day of Week</source><translation>יום בשבוע</translation></message>
    <message id="LAST"><source>last</source><translation>אחרון</translation></message>
    <message id="RECURRENCE_LAST"><source>last</source><translation>האחרון</translation></message>
    <message id="RECURRENCE_ANY_DAY"><source>day</source><translation>יום</translation></message>
    <message id="RECURRENCE_WEEKDAY"><source>weekday</source><translation>יום חול</translation></message>
    <message id="RECURRENCE_WEEKEND_DAY"><source>weekend day</source><translation>יום סוף שבוע</translation></message>
    <message id="RECURRENCE_ON_EVERY_DAY"><source>on every day</source><translation>בכל יום</translation></message>
    <message id="RECURRENCE_ON_WEEKDAYS"><source>on weekdays</source><translation>בימי חול</translation></message>
    <message id="RECURRENCE_ON_WEEKENDS"><source>on weekends</source><translation>בסופי שבוע</translation></message>
    <message id="RECURRENCE_ON %1"><source>on %1</source><translation>ב־%1</translation></message>
    <message id="RECURRENCE_ON_THE %1"><source>on the %1</source><translation>ב־%1 בחודש</translation></message>
    <message id="RECURRENCE_ON_THE %1 %2"><source>on the %1 %2</source><translation>ב%2 ה־%1</translation></message>
    <message id="RECURRENCE_IN %1"><source>in %1</source><translation>ב־%1</translation></message>
    <message id="RECURRENCE_KEPT"><source>Repeats by a rule this editor cannot show; it stays as it is until you change the repetition.</source><translation>חוזר לפי כלל שעורך זה אינו יכול להציג; הכלל נשמר כפי שהוא עד שתשנו את החזרה.</translation></message>
    <message id="ALERT"><source>Alert</source><translation>התראה</translation></message>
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
    <message id="RECURRENCE_DAY_FROM_END" numerus="yes"><source>day %n from the end of the month</source><translation><numerusform>היום האחרון</numerusform><numerusform>היום ה־%n מהסוף</numerusform><numerusform>היום ה־%n מהסוף</numerusform></translation></message>
</context>
</TS>
