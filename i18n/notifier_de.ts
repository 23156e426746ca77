<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>notifier</name>
    <message id="NOTIFIER_OPEN"><source>Open</source><translation>Öffnen</translation></message>
    <message id="NOTIFIER_SNOOZE"><source>Snooze</source><translation>Später erinnern</translation></message>
    <message id="NOTIFIER_UNTITLED"><source>New event</source><translation>Neues Ereignis</translation></message>
</context>
</TS>
