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
    <message id="CUSTOM"><source>Custom</source><translation>Eigene</translation></message>
</context>
</TS>
