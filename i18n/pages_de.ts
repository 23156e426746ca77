<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>pages</name>
    <message id="PAGES_WEEK_TITLE"><source>Week %1, %2</source><translation>Woche %1, %2</translation></message>
    <message id="PAGES_TURN_HINT"><source>Swipe, or use the arrow keys, Page Up and Page Down to turn the pages; Home goes to today.</source><translation>Wische, oder blättere mit den Pfeiltasten, Bild auf und Bild ab; Pos1 springt zu heute.</translation></message>
</context>
</TS>
