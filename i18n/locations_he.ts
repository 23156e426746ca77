<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>locations</name>
    <message id="SEARCH_LOCATION"><source>Search for a place</source><translation>חיפוש מקום</translation></message>
    <message id="NEEDS_ACCESS_LOCATION"><source>Allow access to your position to use it here.</source><translation>יש לאפשר גישה למיקום שלך כדי להשתמש בו כאן.</translation></message>
    <message id="CURRENT_LOCATION"><source>Current location</source><translation>המיקום הנוכחי</translation></message>
    <message id="LOCATIONS_ON_MAP"><source>Places on the map</source><translation>מקומות במפה</translation></message>
    <message id="LOCATION_SETTINGS"><source>Location settings</source><translation>הגדרות מיקום</translation></message>
    <message id="MAP_OF %1"><source>Map of %1</source><translation>מפה של %1</translation></message>
    <message id="PLACES"><source>Places</source><translation>מקומות</translation></message>
    <message id="ONLINE_PLACE_SERVICES"><source>Online place services</source><translation>שירותי מקומות מקוונים</translation></message>
    <message id="ONLINE_PLACE_SERVICES_FOOTER"><source>Place search, maps and addresses of positions are looked up online. Off: nothing is sent, locations stay plain text.</source><translation>חיפוש מקומות, מפות וכתובות של מיקומים נבדקים ברשת. כבוי: דבר אינו נשלח, והמקומות נשארים טקסט פשוט.</translation></message>
    <message id="EDIT_LOCATION"><source>Edit the location</source><translation>עריכת המיקום</translation></message>
</context>
</TS>
