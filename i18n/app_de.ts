<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>app</name>
    <message id="APP_NAME"><source>Quillora</source><translation>Quillora</translation></message>
    <message id="WELCOME_TITLE"><source>Welcome to Quillora</source><translation>Willkommen bei Quillora</translation></message>
    <message id="INTRO"><source>Your calendars as the pages of a paper diary: turn the days, weeks and months like the leaves of a book.</source><translation>Deine Kalender als Seiten eines Papierkalenders: Blättere durch Tage, Wochen und Monate wie durch ein Buch.</translation></message>
    <message id="GET_STARTED"><source>Get Started</source><translation>Los geht’s</translation></message>
    <message id="CONNECT_YOUR_CALENDARS"><source>Connect Your Calendars</source><translation>Kalender verbinden</translation></message>
    <message id="NEEDS_ACCESS"><source>Quillora shows and edits the events of your calendars. It needs access to its calendar folder to do that.</source><translation>Quillora zeigt und bearbeitet die Termine deiner Kalender. Dazu braucht es Zugriff auf seinen Kalenderordner.</translation></message>
    <message id="ACCESS_NOT_A_FOLDER"><source>%1 is not a folder. Move the file away so Quillora can keep its calendars there.</source><translation>%1 ist kein Ordner. Verschiebe die Datei, damit Quillora dort seine Kalender ablegen kann.</translation></message>
    <message id="ACCESS_NOT_READABLE"><source>The folder %1 cannot be read. Check its permissions.</source><translation>Der Ordner %1 kann nicht gelesen werden. Prüfe seine Zugriffsrechte.</translation></message>
    <message id="ACCESS_CANNOT_CREATE"><source>The folder %1 cannot be created. Check the permissions of the folders above it.</source><translation>Der Ordner %1 kann nicht angelegt werden. Prüfe die Zugriffsrechte der Ordner darüber.</translation></message>
    <message id="ACCESS_REFUSED"><source>The calendars in %1 cannot be opened.</source><translation>Die Kalender in %1 können nicht geöffnet werden.</translation></message>
    <message id="SETTINGS"><source>Settings</source><translation>Einstellungen</translation></message>
    <message id="YEAR"><source>Year</source><translation>Jahr</translation></message>
    <message id="MONTH"><source>Month</source><translation>Monat</translation></message>
    <message id="WEEK"><source>Week</source><translation>Woche</translation></message>
    <message id="DAY"><source>Day</source><translation>Tag</translation></message>
    <message id="SEARCH"><source>Search</source><translation>Suche</translation></message>
    <message id="Empty View"><source>Nothing to show here yet</source><translation>Hier gibt es noch nichts zu sehen</translation></message>
    <message id="TABS"><source>Tabs</source><translation>Reiter</translation></message>
    <message id="REVIEW_PROMPT"><source>Enjoying Quillora? A review in your software centre helps others find it.</source><translation>Gefällt dir Quillora? Eine Bewertung im Software-Center hilft anderen, es zu finden.</translation></message>
    <message id="WRITE_REVIEW"><source>Write a Review</source><translation>Bewerten</translation></message>
    <message id="NOT_NOW"><source>Not Now</source><translation>Später</translation></message>
</context>
</TS>
