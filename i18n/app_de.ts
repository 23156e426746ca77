<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>app</name>
    <message id="APP_NAME"><source>Quillora</source><translation>Quillora</translation></message>
    <message id="WELCOME_TITLE"><source>Welcome to Quillora</source><translation>Willkommen bei Quillora</translation></message>
</context>
</TS>
