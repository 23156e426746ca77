<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>calendar</name>
    <message id="CALENDAR_CHOOSER"><source>Calendars</source><translation>Kalender</translation></message>
    <message id="CALENDAR_BIRTHDAYS"><source>birthday calendar</source><translation>Geburtstagskalender</translation></message>
    <message id="BIRTHDAYS_CALENDAR_TITLE"><source>Birthdays</source><translation>Geburtstage</translation></message>
    <message id="BIRTHDAY_EVENT_TITLE"><source>%1&apos;s Birthday</source><translation>Geburtstag von %1</translation></message>
</context>
</TS>
