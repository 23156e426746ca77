<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>locations</name>
    <message id="SEARCH_LOCATION"><source>Search for a place</source><translation>Ort suchen</translation></message>
    <message id="NEEDS_ACCESS_LOCATION"><source>Allow access to your position to use it here.</source><translation>Erlaube den Zugriff auf deinen Standort, um ihn hier zu verwenden.</translation></message>
    <message id="CURRENT_LOCATION"><source>Current location</source><translation>Aktueller Standort</translation></message>
    <message id="LOCATIONS_ON_MAP"><source>Places on the map</source><translation>Orte auf der Karte</translation></message>
    <message id="LOCATION_SETTINGS"><source>Location settings</source><translation>Standorteinstellungen</translation></message>
    <message id="MAP_OF %1"><source>Map of %1</source><translation>Karte von %1</translation></message>
    <message id="PLACES"><source>Places</source><translation>Orte</translation></message>
    <message id="ONLINE_PLACE_SERVICES"><source>Online place services</source><translation>Online-Ortsdienste</translation></message>
    <message id="ONLINE_PLACE_SERVICES_FOOTER"><source>Place search, maps and addresses of positions are looked up online. Off: nothing is sent, locations stay plain text.</source><translation>Ortssuche, Karten und Adressen von Standorten werden online nachgeschlagen. Aus: nichts wird gesendet, Orte bleiben reiner Text.</translation></message>
    <message id="EDIT_LOCATION"><source>Edit the location</source><translation>Ort bearbeiten</translation></message>
</context>
</TS>
