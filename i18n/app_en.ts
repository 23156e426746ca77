<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>app</name>
    <message id="APP_NAME"><source>Quillora</source><translation>Quillora</translation></message>
    <message id="WELCOME_TITLE"><source>Welcome to Quillora</source><translation>Welcome to Quillora</translation></message>
    <message id="INTRO"><source>Your calendars as the pages of a paper diary: turn the days, weeks and months like the leaves of a book.</source><translation>Your calendars as the pages of a paper diary: turn the days, weeks and months like the leaves of a book.</translation></message>
    <message id="GET_STARTED"><source>Get Started</source><translation>Get Started</translation></message>
    <message id="CONNECT_YOUR_CALENDARS"><source>Connect Your Calendars</source><translation>Connect Your Calendars</translation></message>
    <message id="NEEDS_ACCESS"><source>Quillora shows and edits the events of your calendars. It needs access to its calendar folder to do that.</source><translation>Quillora shows and edits the events of your calendars. It needs access to its calendar folder to do that.</translation></message>
    <message id="ACCESS_NOT_A_FOLDER"><source>%1 is not a folder. Move the file away so Quillora can keep its calendars there.</source><translation>%1 is not a folder. Move the file away so Quillora can keep its calendars there.</translation></message>
    <message id="ACCESS_NOT_READABLE"><source>The folder %1 cannot be read. Check its permissions.</source><translation>The folder %1 cannot be read. Check its permissions.</translation></message>
    <message id="ACCESS_CANNOT_CREATE"><source>The folder %1 cannot be created. Check the permissions of the folders above it.</source><translation>The folder %1 cannot be created. Check the permissions of the folders above it.</translation></message>
    <message id="ACCESS_REFUSED"><source>The calendars in %1 cannot be opened.</source><translation>The calendars in %1 cannot be opened.</translation></message>
    <message id="SETTINGS"><source>Settings</source><translation>Settings</translation></message>
    <message id="YEAR"><source>Year</source><translation>Year</translation></message>
    <message id="MONTH"><source>Month</source><translation>Month</translation></message>
    <message id="WEEK"><source>Week</source><translation>Week</translation></message>
    <message id="DAY"><source>Day</source><translation>Day</translation></message>
    <message id="SEARCH"><source>Search</source><translation>Search</translation></message>
    <message id="Empty View"><source>Nothing to show here yet</source><translation>Nothing to show here yet</translation></message>
    <message id="TABS"><source>Tabs</source><translation>Tabs</translation></message>
    <message id="REVIEW_PROMPT"><source>Enjoying Quillora? A review in your software centre helps others find it.</source><translation>Enjoying Quillora? A review in your software centre helps others find it.</translation></message>
    <message id="WRITE_REVIEW"><source>Write a Review</source><translation>Write a Review</translation></message>
    <message id="NOT_NOW"><source>Not Now</source><translation>Not Now</translation></message>
</context>
</TS>
