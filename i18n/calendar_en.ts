<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>calendar</name>
    <message id="CALENDAR_CHOOSER"><source>Calendars</source><translation>Calendars</translation></message>
    <message id="CALENDAR_BIRTHDAYS"><source>birthday calendar</source><translation>birthday calendar</translation></message>
</context>
</TS>
