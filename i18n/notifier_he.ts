<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>notifier</name>
    <message id="NOTIFIER_OPEN"><source>Open</source><translation>פתיחה</translation></message>
    <message id="NOTIFIER_SNOOZE"><source>Snooze</source><translation>נודניק</translation></message>
    <message id="NOTIFIER_UNTITLED"><source>New event</source><translation>אירוע חדש</translation></message>
</context>
</TS>
