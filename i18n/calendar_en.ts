<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>calendar</name>
    <message id="CALENDAR_CHOOSER"><source>Calendars</source><translation>Calendars</translation></message>
    <message id="CALENDAR_BIRTHDAYS"><source>birthday calendar</source><translation>birthday calendar</translation></message>
    <message id="BIRTHDAYS_CALENDAR_TITLE"><source>Birthdays</source><translation>Birthdays</translation></message>
    <message id="BIRTHDAY_EVENT_TITLE"><source>%1&apos;s Birthday</source><translation>%1&apos;s Birthday</translation></message>
</context>
</TS>
