<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>pages</name>
    <message id="PAGES_WEEK_TITLE"><source>Week %1, %2</source><translation>Week %1, %2</translation></message>
    <message id="PAGES_TURN_HINT"><source>Swipe, or use the arrow keys, Page Up and Page Down to turn the pages; Home goes to today.</source><translation>Swipe, or use the arrow keys, Page Up and Page Down to turn the pages; Home goes to today.</translation></message>
</context>
</TS>
