<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>calendar</name>
    <message id="CALENDAR_CHOOSER"><source>Calendars</source><translation>לוחות שנה</translation></message>
    <message id="CALENDAR_BIRTHDAYS"><source>birthday calendar</source><translation>לוח ימי הולדת</translation></message>
</context>
</TS>
