<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>event</name>
    <message id="CLOSE"><source>Close</source><translation>Close</translation></message>
    <message id="EDIT"><source>Edit</source><translation>Edit</translation></message>
    <message id="DELETE"><source>Delete</source><translation>Delete</translation></message>
    <message id="DELETE_ONLY_THIS"><source>Delete only this event</source><translation>Delete only this event</translation></message>
    <message id="DELETE_ALL"><source>Delete all future events</source><translation>Delete all future events</translation></message>
    <message id="ARE_YOU_SURE_DELETE"><source>Are you sure you want to delete this event?</source><translation>Are you sure you want to delete this event?</translation></message>
    <message id="REPEATING_EVENT"><source>This is a repeating event.</source><translation>This is a repeating event.</translation></message>
    <message id="DELETE_FAILED %1"><source>Not deleted: %1</source><translation>Not deleted: %1</translation></message>
    <message id="SAVE_FAILED %1"><source>Not saved: %1</source><translation>Not saved: %1</translation></message>
    <message id="ANSWER_FAILED %1"><source>Answer not sent: %1</source><translation>Answer not sent: %1</translation></message>
    <message id="CALENDAR"><source>Calendar</source><translation>Calendar</translation></message>
    <message id="URL"><source>URL</source><translation>URL</translation></message>
    <message id="ORGANIZER"><source>Organizer</source><translation>Organizer</translation></message>
    <message id="PARTICIPANTS"><source>Participants</source><translation>Participants</translation></message>
    <message id="NOTES"><source>Notes</source><translation>Notes</translation></message>
    <message id="UNKNOWN"><source>Unknown</source><translation>Unknown</translation></message>
    <message id="ACCEPT"><source>Accept</source><translation>Accept</translation></message>
    <message id="MAYBE"><source>Maybe</source><translation>Maybe</translation></message>
    <message id="DECLINE"><source>Decline</source><translation>Decline</translation></message>
    <message id="STATUS_ACCEPTED"><source>accepted</source><translation>accepted</translation></message>
    <message id="STATUS_TENTATIVE"><source>maybe</source><translation>maybe</translation></message>
    <message id="STATUS_DECLINED"><source>declined</source><translation>declined</translation></message>
    <message id="STATUS_PENDING"><source>no answer yet</source><translation>no answer yet</translation></message>
    <message id="OPEN_IN_MAPS"><source>Opens the map</source><translation>Opens the map</translation></message>
    <message id="ALERTS %1"><source>Alerts: %1</source><translation>Alerts: %1</translation></message>
    <message id="ALERT_AT_START"><source>at start of event</source><translation>at start of event</translation></message>
    <message id="REPEATS_UNTIL"><source>until %1</source><translation>until %1</translation></message>
    <message id="ALERT_MINUTES_BEFORE" numerus="yes"><source>%n minute(s) before</source><translation><numerusform>%n minute before</numerusform><numerusform>%n minutes before</numerusform></translation></message>
    <message id="ALERT_MINUTES_AFTER" numerus="yes"><source>%n minute(s) after</source><translation><numerusform>%n minute after</numerusform><numerusform>%n minutes after</numerusform></translation></message>
    <message id="ALERT_HOURS_BEFORE" numerus="yes"><source>%n hour(s) before</source><translation><numerusform>%n hour before</numerusform><numerusform>%n hours before</numerusform></translation></message>
    <message id="ALERT_HOURS_AFTER" numerus="yes"><source>%n hour(s) after</source><translation><numerusform>%n hour after</numerusform><numerusform>%n hours after</numerusform></translation></message>
    <message id="ALERT_DAYS_BEFORE" numerus="yes"><source>%n day(s) before</source><translation><numerusform>%n day before</numerusform><numerusform>%n days before</numerusform></translation></message>
    <message id="ALERT_DAYS_AFTER" numerus="yes"><source>%n day(s) after</source><translation><numerusform>%n day after</numerusform><numerusform>%n days after</numerusform></translation></message>
    <message id="ALERT_WEEKS_BEFORE" numerus="yes"><source>%n week(s) before</source><translation><numerusform>%n week before</numerusform><numerusform>%n weeks before</numerusform></translation></message>
    <message id="ALERT_WEEKS_AFTER" numerus="yes"><source>%n week(s) after</source><translation><numerusform>%n week after</numerusform><numerusform>%n weeks after</numerusform></translation></message>
    <message id="REPEATS_DAYS" numerus="yes"><source>Every %n day(s)</source><translation><numerusform>Every day</numerusform><numerusform>Every %n days</numerusform></translation></message>
    <message id="REPEATS_WEEKS" numerus="yes"><source>Every %n week(s)</source><translation><numerusform>Every week</numerusform><numerusform>Every %n weeks</numerusform></translation></message>
    <message id="REPEATS_MONTHS" numerus="yes"><source>Every %n month(s)</source><translation><numerusform>Every month</numerusform><numerusform>Every %n months</numerusform></translation></message>
    <message id="REPEATS_YEARS" numerus="yes"><source>Every %n year(s)</source><translation><numerusform>Every year</numerusform><numerusform>Every %n years</numerusform></translation></message>
    <message id="REPEATS_TIMES" numerus="yes"><source>%n time(s)</source><translation><numerusform>once</numerusform><numerusform>%n times</numerusform></translation></message>
    <message id="MARKER_COLOR"><source>Marker color</source><translation>Marker color</translation></message>
    <message id="MARKER_NONE"><source>no color</source><translation>no color</translation></message>
    <message id="SELECTION_BACK"><source>Back</source><translation>Back</translation></message>
    <message id="EDIT_EVENT"><source>Edit event</source><translation>Edit event</translation></message>
    <message id="ADD"><source>Add</source><translation>Add</translation></message>
    <message id="DONE"><source>Done</source><translation>Done</translation></message>
    <message id="EVENT_TYPE"><source>Type</source><translation>Type</translation></message>
    <message id="EVENT"><source>Event</source><translation>Event</translation></message>
    <message id="TASK"><source>Task</source><translation>Task</translation></message>
    <message id="TITLE"><source>Title</source><translation>Title</translation></message>
    <message id="MARKER"><source>Marker</source><translation>Marker</translation></message>
    <message id="LOCATION"><source>Location</source><translation>Location</translation></message>
    <message id="IS_ALL_DAY"><source>All-day</source><translation>All-day</translation></message>
    <message id="STARTS"><source>Starts</source><translation>Starts</translation></message>
    <message id="ENDS"><source>Ends</source><translation>Ends</translation></message>
    <message id="END_REPEAT"><source>End repeat</source><translation>End repeat</translation></message>
    <message id="END_REPEAT_DATE"><source>End date</source><translation>End date</translation></message>
    <message id="ATTENDEES"><source>Attendees</source><translation>Attendees</translation></message>
    <message id="AVAILABILITY"><source>Show as</source><translation>Show as</translation></message>
    <message id="EVENT_BUSY"><source>Busy</source><translation>Busy</translation></message>
    <message id="EVENT_FREE"><source>Free</source><translation>Free</translation></message>
    <message id="CHANGE_ONLY_THIS"><source>Save for this event only</source><translation>Save for this event only</translation></message>
    <message id="CHANGE_ALL"><source>Save for future events</source><translation>Save for future events</translation></message>
    <message id="PREVIOUS_MONTH"><source>Previous month</source><translation>Previous month</translation></message>
    <message id="NEXT_MONTH"><source>Next month</source><translation>Next month</translation></message>
    <message id="TIME"><source>Time</source><translation>Time</translation></message>
    <message id="HOUR"><source>Hour</source><translation>Hour</translation></message>
    <message id="MINUTE"><source>Minute</source><translation>Minute</translation></message>
    <message id="TYPE_TIME"><source>Type a time</source><translation>Type a time</translation></message>
    <message id="NO_CALENDAR_STORE"><source>Not saved: no calendars</source><translation>Not saved: no calendars</translation></message>
    <!-- Recurrence editor and alert rows -->
    <message id="REPEAT"><source>Repeat</source><translation>Repeat</translation></message>
    <message id="REPEAT_NEVER"><source>Never</source><translation>Never</translation></message>
    <message id="EVERY_DAY"><source>Every Day</source><translation>Every Day</translation></message>
    <message id="EVERY_2_DAYS"><source>Every 2 Days</source><translation>Every 2 Days</translation></message>
    <message id="EVERY_WEEK"><source>Every Week</source><translation>Every Week</translation></message>
    <message id="EVERY_2_WEEKS"><source>Every 2 Weeks</source><translation>Every 2 Weeks</translation></message>
    <message id="EVERY_4_WEEKS"><source>Every 4 Weeks</source><translation>Every 4 Weeks</translation></message>
    <message id="EVERY_MONTH"><source>Every Month</source><translation>Every Month</translation></message>
    <message id="EVERY_2_MONTHS"><source>Every 2 Months</source><translation>Every 2 Months</translation></message>
    <message id="EVERY_YEAR"><source>Every Year</source><translation>Every Year</translation></message>
    <message id="RECURRENCE"><source>Recurrence</source><translation>Recurrence</translation></message>
    <message id="FREQUENCY"><source>Frequency</source><translation>Frequency</translation></message>
    <message id="DAILY"><source>Daily</source><translation>Daily</translation></message>
    <message id="WEEKLY"><source>Weekly</source><translation>Weekly</translation></message>
    <message id="MONTHLY"><source>Monthly</source><translation>Monthly</translation></message>
    <message id="YEARLY"><source>Yearly</source><translation>Yearly</translation></message>
    <message id="EACH"><source>Every</source><translation>Every</translation></message>
    <message id="SINGULAR_DAY"><source>day</source><translation>day</translation></message>
    <message id="PLURAL_DAYS"><source>days</source><translation>days</translation></message>
    <message id="SINGULAR_WEEK"><source>week</source><translation>week</translation></message>
    <message id="PLURAL_WEEKS"><source>weeks</source><translation>weeks</translation></message>
    <message id="SINGULAR_MONTH"><source>month</source><translation>month</translation></message>
    <message id="PLURAL_MONTHS"><source>months</source><translation>months</translation></message>
    <message id="SINGULAR_YEAR"><source>year</source><translation>year</translation></message>
    <message id="PLURAL_YEARS"><source>years</source><translation>years</translation></message>
    <message id="RECURRENCE_MODE"><source>Repeat by</source><translation>Repeat by</translation></message>
    <message id="ON_THE..."><source>On the…</source><translation>On the…</translation></message>
    <message id="DAYS_OF_WEEK"><source>Days of Week</source><translation>Days of Week</translation></message>
    <message id="DAY_OF_WEEK"><source>Day of Week</source><translation>Day of Week</translation></message>
    <message id="LAST"><source>last</source><translation>last</translation></message>
    <message id="RECURRENCE_LAST"><source>last</source><translation>last</translation></message>
    <message id="RECURRENCE_ANY_DAY"><source>day</source><translation>day</translation></message>
    <message id="RECURRENCE_WEEKDAY"><source>weekday</source><translation>weekday</translation></message>
    <message id="RECURRENCE_WEEKEND_DAY"><source>weekend day</source><translation>weekend day</translation></message>
    <message id="RECURRENCE_ON_EVERY_DAY"><source>on every day</source><translation>on every day</translation></message>
    <message id="RECURRENCE_ON_WEEKDAYS"><source>on weekdays</source><translation>on weekdays</translation></message>
    <message id="RECURRENCE_ON_WEEKENDS"><source>on weekends</source><translation>on weekends</translation></message>
    <message id="RECURRENCE_ON %1"><source>on %1</source><translation>on %1</translation></message>
    <message id="RECURRENCE_ON_THE %1"><source>on the %1</source><translation>on the %1</translation></message>
    <message id="RECURRENCE_ON_THE %1 %2"><source>on the %1 %2</source><translation>on the %1 %2</translation></message>
    <message id="RECURRENCE_IN %1"><source>in %1</source><translation>in %1</translation></message>
    <message id="RECURRENCE_KEPT"><source>Repeats by a rule this editor cannot show; it stays as it is until you change the repetition.</source><translation>Repeats by a rule this editor cannot show; it stays as it is until you change the repetition.</translation></message>
    <message id="ALERT"><source>Alert</source><translation>Alert</translation></message>
    <message id="NONE"><source>None</source><translation>None</translation></message>
    <message id="AT_TIME_OF_EVENT"><source>At time of event</source><translation>At time of event</translation></message>
    <message id="5M"><source>5 minutes before</source><translation>5 minutes before</translation></message>
    <message id="10M"><source>10 minutes before</source><translation>10 minutes before</translation></message>
    <message id="15M"><source>15 minutes before</source><translation>15 minutes before</translation></message>
    <message id="30M"><source>30 minutes before</source><translation>30 minutes before</translation></message>
    <message id="1H"><source>1 hour before</source><translation>1 hour before</translation></message>
    <message id="2H"><source>2 hours before</source><translation>2 hours before</translation></message>
    <message id="1D"><source>1 day before</source><translation>1 day before</translation></message>
    <message id="2D"><source>2 days before</source><translation>2 days before</translation></message>
    <message id="1W"><source>1 week before</source><translation>1 week before</translation></message>
    <message id="RECURRENCE_DAY_FROM_END" numerus="yes"><source>day %n from the end of the month</source><translation><numerusform>last day</numerusform><numerusform>day %n from the end</numerusform></translation></message>
    <message id="CUSTOM"><source>Custom</source><translation>Custom</translation></message>
</context>
</TS>
