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
    <message id="CUSTOM"><source>Custom</source><translation>Custom</translation></message>
</context>
</TS>
