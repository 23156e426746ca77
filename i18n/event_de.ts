<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>event</name>
    <message id="CLOSE"><source>Close</source><translation>Schließen</translation></message>
    <message id="EDIT"><source>Edit</source><translation>Bearbeiten</translation></message>
    <message id="DELETE"><source>Delete</source><translation>Löschen</translation></message>
    <message id="DELETE_ONLY_THIS"><source>Delete only this event</source><translation>Nur diesen Termin löschen</translation></message>
    <message id="DELETE_ALL"><source>Delete all future events</source><translation>Alle künftigen Termine löschen</translation></message>
    <message id="ARE_YOU_SURE_DELETE"><source>Are you sure you want to delete this event?</source><translation>Möchtest du diesen Termin wirklich löschen?</translation></message>
    <message id="REPEATING_EVENT"><source>This is a repeating event.</source><translation>Dies ist ein wiederkehrender Termin.</translation></message>
    <message id="DELETE_FAILED %1"><source>Not deleted: %1</source><translation>Nicht gelöscht: %1</translation></message>
    <message id="SAVE_FAILED %1"><source>Not saved: %1</source><translation>Nicht gespeichert: %1</translation></message>
    <message id="ANSWER_FAILED %1"><source>Answer not sent: %1</source><translation>Antwort nicht gesendet: %1</translation></message>
    <message id="CALENDAR"><source>Calendar</source><translation>Kalender</translation></message>
    <message id="URL"><source>URL</source><translation>URL</translation></message>
    <message id="ORGANIZER"><source>Organizer</source><translation>Organisator</translation></message>
    <message id="PARTICIPANTS"><source>Participants</source><translation>Teilnehmer</translation></message>
    <message id="NOTES"><source>Notes</source><translation>Notizen</translation></message>
    <message id="UNKNOWN"><source>Unknown</source><translation>Unbekannt</translation></message>
    <message id="ACCEPT"><source>Accept</source><translation>Zusagen</translation></message>
    <message id="MAYBE"><source>Maybe</source><translation>Vielleicht</translation></message>
    <message id="DECLINE"><source>Decline</source><translation>Absagen</translation></message>
    <message id="STATUS_ACCEPTED"><source>accepted</source><translation>zugesagt</translation></message>
    <message id="STATUS_TENTATIVE"><source>maybe</source><translation>vielleicht</translation></message>
    <message id="STATUS_DECLINED"><source>declined</source><translation>abgesagt</translation></message>
    <message id="STATUS_PENDING"><source>no answer yet</source><translation>noch keine Antwort</translation></message>
    <message id="OPEN_IN_MAPS"><source>Opens the map</source><translation>Öffnet die Karte</translation></message>
    <message id="ALERTS %1"><source>Alerts: %1</source><translation>Erinnerungen: %1</translation></message>
    <message id="ALERT_AT_START"><source>at start of event</source><translation>bei Beginn</translation></message>
    <message id="REPEATS_UNTIL"><source>until %1</source><translation>bis %1</translation></message>
    <message id="ALERT_MINUTES_BEFORE" numerus="yes"><source>%n minute(s) before</source><translation><numerusform>%n Minute vorher</numerusform><numerusform>%n Minuten vorher</numerusform></translation></message>
    <message id="ALERT_MINUTES_AFTER" numerus="yes"><source>%n minute(s) after</source><translation><numerusform>%n Minute danach</numerusform><numerusform>%n Minuten danach</numerusform></translation></message>
    <message id="ALERT_HOURS_BEFORE" numerus="yes"><source>%n hour(s) before</source><translation><numerusform>%n Stunde vorher</numerusform><numerusform>%n Stunden vorher</numerusform></translation></message>
    <message id="ALERT_HOURS_AFTER" numerus="yes"><source>%n hour(s) after</source><translation><numerusform>%n Stunde danach</numerusform><numerusform>%n Stunden danach</numerusform></translation></message>
    <message id="ALERT_DAYS_BEFORE" numerus="yes"><source>%n day(s) before</source><translation><numerusform>%n Tag vorher</numerusform><numerusform>%n Tage vorher</numerusform></translation></message>
    <message id="ALERT_DAYS_AFTER" numerus="yes"><source>%n day(s) after</source><translation><numerusform>%n Tag danach</numerusform><numerusform>%n Tage danach</numerusform></translation></message>
    <message id="ALERT_WEEKS_BEFORE" numerus="yes"><source>%n week(s) before</source><translation><numerusform>%n Woche vorher</numerusform><numerusform>%n Wochen vorher</numerusform></translation></message>
    <message id="ALERT_WEEKS_AFTER" numerus="yes"><source>%n week(s) after</source><translation><numerusform>%n Woche danach</numerusform><numerusform>%n Wochen danach</numerusform></translation></message>
    <message id="REPEATS_DAYS" numerus="yes"><source>Every %n day(s)</source><translation><numerusform>Jeden Tag</numerusform><numerusform>Alle %n Tage</numerusform></translation></message>
    <message id="REPEATS_WEEKS" numerus="yes"><source>Every %n week(s)</source><translation><numerusform>Jede Woche</numerusform><numerusform>Alle %n Wochen</numerusform></translation></message>
    <message id="REPEATS_MONTHS" numerus="yes"><source>Every %n month(s)</source><translation><numerusform>Jeden Monat</numerusform><numerusform>Alle %n Monate</numerusform></translation></message>
    <message id="REPEATS_YEARS" numerus="yes"><source>Every %n year(s)</source><translation><numerusform>Jedes Jahr</numerusform><numerusform>Alle %n Jahre</numerusform></translation></message>
    <message id="REPEATS_TIMES" numerus="yes"><source>%n time(s)</source><translation><numerusform>einmal</numerusform><numerusform>%n-mal</numerusform></translation></message>
    <message id="MARKER_COLOR"><source>Marker color</source><translation>Markierungsfarbe</translation></message>
    <message id="MARKER_NONE"><source>no color</source><translation>keine Farbe</translation></message>
    <message id="SELECTION_BACK"><source>Back</source><translation>Zurück</translation></message>
    <message id="EDIT_EVENT"><source>Edit event</source><translation>Termin bearbeiten</translation></message>
    <message id="ADD"><source>Add</source><translation>Hinzufügen</translation></message>
    <message id="DONE"><source>Done</source><translation>Fertig</translation></message>
    <message id="EVENT_TYPE"><source>Type</source><translation>Art</translation></message>
    <message id="EVENT"><source>Event</source><translation>Termin</translation></message>
    <message id="TASK"><source>Task</source><translation>Aufgabe</translation></message>
    <message id="TITLE"><source>Title</source><translation>Titel</translation></message>
    <message id="MARKER"><source>Marker</source><translation>Markierung</translation></message>
    <message id="LOCATION"><source>Location</source><translation>Ort</translation></message>
    <message id="IS_ALL_DAY"><source>All-day</source><translation>Ganztägig</translation></message>
    <message id="STARTS"><source>Starts</source><translation>Beginn</translation></message>
    <message id="ENDS"><source>Ends</source><translation>Ende</translation></message>
    <message id="END_REPEAT"><source>End repeat</source><translation>Wiederholung endet</translation></message>
    <message id="END_REPEAT_DATE"><source>End date</source><translation>Enddatum</translation></message>
    <message id="ATTENDEES"><source>Attendees</source><translation>Teilnehmer</translation></message>
    <message id="AVAILABILITY"><source>Show as</source><translation>Anzeigen als</translation></message>
    <message id="EVENT_BUSY"><source>Busy</source><translation>Beschäftigt</translation></message>
    <message id="EVENT_FREE"><source>Free</source><translation>Frei</translation></message>
    <message id="CHANGE_ONLY_THIS"><source>Save for this event only</source><translation>Nur für diesen Termin sichern</translation></message>
    <message id="CHANGE_ALL"><source>Save for future events</source><translation>Für alle künftigen Termine sichern</translation></message>
    <message id="PREVIOUS_MONTH"><source>Previous month</source><translation>Voriger Monat</translation></message>
    <message id="NEXT_MONTH"><source>Next month</source><translation>Nächster Monat</translation></message>
    <message id="TIME"><source>Time</source><translation>Uhrzeit</translation></message>
    <message id="HOUR"><source>Hour</source><translation>Stunde</translation></message>
    <message id="MINUTE"><source>Minute</source><translation>Minute</translation></message>
    <message id="TYPE_TIME"><source>Type a time</source><translation>Uhrzeit eingeben</translation></message>
    <message id="NO_CALENDAR_STORE"><source>Not saved: no calendars</source><translation>Nicht gesichert: keine Kalender</translation></message>
    <!-- Recurrence editor and alert rows -->
    <message id="REPEAT"><source>Repeat</source><translation>Wiederholen</translation></message>
    <message id="REPEAT_NEVER"><source>Never</source><translation>Nie</translation></message>
    <message id="EVERY_DAY"><source>Every Day</source><translation>Jeden Tag</translation></message>
    <message id="EVERY_2_DAYS"><source>Every 2 Days</source><translation>Alle 2 Tage</translation></message>
    <message id="EVERY_WEEK"><source>Every Week</source><translation>Jede Woche</translation></message>
    <message id="EVERY_2_WEEKS"><source>Every 2 Weeks</source><translation>Alle 2 Wochen</translation></message>
    <message id="EVERY_4_WEEKS"><source>Every 4 Weeks</source><translation>Alle 4 Wochen</translation></message>
    <message id="EVERY_MONTH"><source>Every Month</source><translation>Jeden Monat</translation></message>
    <message id="EVERY_2_MONTHS"><source>Every 2 Months</source><translation>Alle 2 Monate</translation></message>
    <message id="EVERY_YEAR"><source>Every Year</source><translation>Jedes Jahr</translation></message>
    <message id="RECURRENCE"><source>Recurrence</source><translation>Wiederholung</translation></message>
    <message id="FREQUENCY"><source>Frequency</source><translation>Häufigkeit</translation></message>
    <message id="DAILY"><source>Daily</source><translation>Täglich</translation></message>
    <message id="WEEKLY"><source>Weekly</source><translation>Wöchentlich</translation></message>
    <message id="MONTHLY"><source>Monthly</source><translation>Monatlich</translation></message>
    <message id="YEARLY"><source>Yearly</source><translation>Jährlich</translation></message>
    <message id="EACH"><source>Every</source><translation>Alle</translation></message>
    <message id="SINGULAR_DAY"><source>day</source><translation>Tag</translation></message>
    <message id="PLURAL_DAYS"><source>days</source><translation>Tage</translation></message>
    <message id="SINGULAR_WEEK"><source>week</source><translation>Woche</translation></message>
    <message id="PLURAL_WEEKS"><source>weeks</source><translation>Wochen</translation></message>
    <message id="SINGULAR_MONTH"><source>month</source><translation>Monat</translation></message>
    <message id="PLURAL_MONTHS"><source>months</source><translation>Monate</translation></message>
    <message id="SINGULAR_YEAR"><source>year</source><translation>Jahr</translation></message>
    <message id="PLURAL_YEARS"><source>years</source><translation>Jahre</translation></message>
    <message id="RECURRENCE_MODE"><source>Repeat by</source><translation>Wiederholen nach</translation></message>
    <message id="ON_THE..."><source>On the…</source><translation>Am…</translation></message>
    <message id="DAYS_OF_WEEK"><source>Days of Week</source><translation>Wochentage</translation></message>
    <message id="DAY_OF_WEEK"><source>Day of Week</source><translation>Wochentag</translation></message>
    <message id="LAST"><source>last</source><translation>letzte</translation></message>
    <message id="RECURRENCE_LAST"><source>last</source><translation>letzten</translation></message>
    <message id="RECURRENCE_ANY_DAY"><source>day</source><translation>Tag</translation></message>
    <message id="RECURRENCE_WEEKDAY"><source>weekday</source><translation>Werktag</translation></message>
    <message id="RECURRENCE_WEEKEND_DAY"><source>weekend day</source><translation>Wochenendtag</translation></message>
    <message id="RECURRENCE_ON_EVERY_DAY"><source>on every day</source><translation>an jedem Tag</translation></message>
    <message id="RECURRENCE_ON_WEEKDAYS"><source>on weekdays</source><translation>an Werktagen</translation></message>
    <message id="RECURRENCE_ON_WEEKENDS"><source>on weekends</source><translation>am Wochenende</translation></message>
    <message id="RECURRENCE_ON %1"><source>on %1</source><translation>am %1</translation></message>
    <message id="RECURRENCE_ON_THE %1"><source>on the %1</source><translation>am %1</translation></message>
    <message id="RECURRENCE_ON_THE %1 %2"><source>on the %1 %2</source><translation>am %1 %2</translation></message>
    <message id="RECURRENCE_IN %1"><source>in %1</source><translation>im %1</translation></message>
    <message id="RECURRENCE_KEPT"><source>Repeats by a rule this editor cannot show; it stays as it is until you change the repetition.</source><translation>Wiederholt sich nach einer Regel, die dieser Editor nicht darstellen kann; sie bleibt erhalten, bis Sie die Wiederholung ändern.</translation></message>
    <message id="ALERT"><source>Alert</source><translation>Hinweis</translation></message>
    <message id="NONE"><source>None</source><translation>Keine</translation></message>
    <message id="AT_TIME_OF_EVENT"><source>At time of event</source><translation>Zum Beginn</translation></message>
    <message id="5M"><source>5 minutes before</source><translation>5 Minuten vorher</translation></message>
    <message id="10M"><source>10 minutes before</source><translation>10 Minuten vorher</translation></message>
    <message id="15M"><source>15 minutes before</source><translation>15 Minuten vorher</translation></message>
    <message id="30M"><source>30 minutes before</source><translation>30 Minuten vorher</translation></message>
    <message id="1H"><source>1 hour before</source><translation>1 Stunde vorher</translation></message>
    <message id="2H"><source>2 hours before</source><translation>2 Stunden vorher</translation></message>
    <message id="1D"><source>1 day before</source><translation>1 Tag vorher</translation></message>
    <message id="2D"><source>2 days before</source><translation>2 Tage vorher</translation></message>
    <message id="1W"><source>1 week before</source><translation>1 Woche vorher</translation></message>
    <message id="RECURRENCE_DAY_FROM_END" numerus="yes"><source>day %n from the end of the month</source><translation><numerusform>letzten Tag</numerusform><numerusform>%n.-letzten Tag</numerusform></translation></message>
    <message id="CUSTOM"><source>Custom</source><translation>Eigene</translation></message>
</context>
</TS>
