<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>appearance</name>
    <message id="DYNAMIC"><source>Dynamic</source><translation>Dynamisch</translation></message>
    <message id="WHITE"><source>White</source><translation>Weiß</translation></message>
    <message id="CUSTOM_COLORS"><source>Custom Colors</source><translation>Eigene Farben</translation></message>
    <message id="Sea Grass"><source>Sea Grass</source><translation>Seegras</translation></message>
    <message id="Space"><source>Space</source><translation>Weltall</translation></message>
    <message id="Dark Spots"><source>Dark Spots</source><translation>Dunkle Tupfen</translation></message>
    <message id="Dark Symmetry"><source>Dark Symmetry</source><translation>Dunkle Symmetrie</translation></message>
    <message id="Messy"><source>Messy</source><translation>Kritzelei</translation></message>
    <message id="Miami Sunset"><source>Miami Sunset</source><translation>Miami-Sonnenuntergang</translation></message>
    <message id="Leather"><source>Leather</source><translation>Leder</translation></message>
    <message id="Rainy"><source>Rainy</source><translation>Regen</translation></message>
    <message id="Leopard"><source>Leopard</source><translation>Leopard</translation></message>
    <message id="Rainbow"><source>Rainbow</source><translation>Regenbogen</translation></message>
    <message id="Sunny"><source>Sunny</source><translation>Sonnig</translation></message>
    <message id="Winter"><source>Winter</source><translation>Winter</translation></message>
    <message id="Light Spots"><source>Light Spots</source><translation>Helle Tupfen</translation></message>
    <message id="Cherry Blossom"><source>Cherry Blossom</source><translation>Kirschblüte</translation></message>
    <message id="Light Symmetry"><source>Light Symmetry</source><translation>Helle Symmetrie</translation></message>
    <message id="Paint"><source>Paint</source><translation>Farbe</translation></message>
    <message id="Oil Paint"><source>Oil Paint</source><translation>Ölfarbe</translation></message>
    <message id="Dessert"><source>Dessert</source><translation>Dessert</translation></message>
    <message id="Red &amp; Green paint"><source>Red &amp; Green Paint</source><translation>Rote &amp; grüne Farbe</translation></message>
    <message id="Dark Sea"><source>Dark Sea</source><translation>Dunkles Meer</translation></message>
    <message id="Purple Sparkle"><source>Purple Sparkle</source><translation>Lila Glitzer</translation></message>
    <message id="Water"><source>Water</source><translation>Wasser</translation></message>
    <message id="Block"><source>Block</source><translation>Block</translation></message>
    <message id="Hearts"><source>Hearts</source><translation>Herzen</translation></message>
    <message id="Bird"><source>Bird</source><translation>Vogel</translation></message>
    <message id="Sea Plant"><source>Sea Plant</source><translation>Meerespflanze</translation></message>
    <message id="Brown Plant"><source>Brown Plant</source><translation>Braune Pflanze</translation></message>
    <message id="Rust"><source>Rust</source><translation>Rost</translation></message>
    <message id="Diamonds"><source>Diamonds</source><translation>Diamanten</translation></message>
    <message id="X-mas"><source>X-mas</source><translation>Weihnachten</translation></message>
    <message id="THEME"><source>Theme</source><translation>Design</translation></message>
    <message id="THEMES"><source>Themes</source><translation>Designs</translation></message>
    <message id="PLAIN"><source>Plain</source><translation>Schlicht</translation></message>
    <message id="LIGHT"><source>Light</source><translation>Hell</translation></message>
    <message id="DARK"><source>Dark</source><translation>Dunkel</translation></message>
    <message id="BACKGROUND_COLOR"><source>Background Color</source><translation>Hintergrundfarbe</translation></message>
    <message id="FONT_COLOR"><source>Font Color</source><translation>Schriftfarbe</translation></message>
    <message id="CONTRAST_TOO_LOW"><source>The contrast is too low: text will be hard to read.</source><translation>Der Kontrast ist zu gering: Text wird schwer lesbar sein.</translation></message>
    <message id="HEX_COLOR"><source>Hex</source><translation>Hex</translation></message>
    <message id="THEME_SHEET_TITLE"><source>Quillora themes</source><translation>Quillora-Designs</translation></message>
    <message id="THEME_SHEET_CONTRAST"><source>Contrast %1 : 1</source><translation>Kontrast %1 : 1</translation></message>
    <message id="THEME_SHEET_SAMPLE_1"><source>09:00  Team breakfast</source><translation>09:00  Teamfrühstück</translation></message>
    <message id="THEME_SHEET_SAMPLE_2"><source>12:30  Dentist</source><translation>12:30  Zahnarzt</translation></message>
    <message id="THEME_SHEET_SAMPLE_3"><source>18:00  Piano lesson</source><translation>18:00  Klavierstunde</translation></message>
    <message id="THEME_SHEET_SAMPLE_4"><source>Buy birthday flowers</source><translation>Geburtstagsblumen kaufen</translation></message>
    <message id="THEME_SHEET_SAMPLE_5"><source>14:00  Call with Sam</source><translation>14:00  Anruf bei Sam</translation></message>
    <message id="THEME_SHEET_SAMPLE_6"><source>19:30  Book club</source><translation>19:30  Lesekreis</translation></message>
    <message id="ILLUSTRATION_CREDIT"><source>Illustrations: Quillora’s own artwork, made by its picture generator.</source><translation>Illustrationen: Quilloras eigene Bilder, gemacht von seinem Bildgenerator.</translation></message>
</context>
</TS>
