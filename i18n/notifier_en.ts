<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>notifier</name>
    <message id="NOTIFIER_OPEN"><source>Open</source><translation>Open</translation></message>
    <message id="NOTIFIER_SNOOZE"><source>Snooze</source><translation>Snooze</translation></message>
    <message id="NOTIFIER_UNTITLED"><source>New event</source><translation>New event</translation></message>
</context>
</TS>
