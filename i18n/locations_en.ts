<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>locations</name>
    <message id="SEARCH_LOCATION"><source>Search for a place</source><translation>Search for a place</translation></message>
    <message id="NEEDS_ACCESS_LOCATION"><source>Allow access to your position to use it here.</source><translation>Allow access to your position to use it here.</translation></message>
    <message id="CURRENT_LOCATION"><source>Current location</source><translation>Current location</translation></message>
    <message id="LOCATIONS_ON_MAP"><source>Places on the map</source><translation>Places on the map</translation></message>
    <message id="LOCATION_SETTINGS"><source>Location settings</source><translation>Location settings</translation></message>
    <message id="MAP_OF %1"><source>Map of %1</source><translation>Map of %1</translation></message>
    <message id="PLACES"><source>Places</source><translation>Places</translation></message>
    <message id="ONLINE_PLACE_SERVICES"><source>Online place services</source><translation>Online place services</translation></message>
    <message id="ONLINE_PLACE_SERVICES_FOOTER"><source>Place search, maps and addresses of positions are looked up online. Off: nothing is sent, locations stay plain text.</source><translation>Place search, maps and addresses of positions are looked up online. Off: nothing is sent, locations stay plain text.</translation></message>
    <message id="EDIT_LOCATION"><source>Edit the location</source><translation>Edit the location</translation></message>
</context>
</TS>
