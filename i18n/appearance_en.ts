<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>appearance</name>
    <message id="DYNAMIC"><source>Dynamic</source><translation>Dynamic</translation></message>
    <message id="WHITE"><source>White</source><translation>White</translation></message>
    <message id="CUSTOM_COLORS"><source>Custom Colors</source><translation>Custom Colors</translation></message>
    <message id="Sea Grass"><source>Sea Grass</source><translation>Sea Grass</translation></message>
    <message id="Space"><source>Space</source><translation>Space</translation></message>
    <message id="Dark Spots"><source>Dark Spots</source><translation>Dark Spots</translation></message>
    <message id="Dark Symmetry"><source>Dark Symmetry</source><translation>Dark Symmetry</translation></message>
    <message id="Messy"><source>Messy</source><translation>Messy</translation></message>
    <message id="Miami Sunset"><source>Miami Sunset</source><translation>Miami Sunset</translation></message>
    <message id="Leather"><source>Leather</source><translation>Leather</translation></message>
    <message id="Rainy"><source>Rainy</source><translation>Rainy</translation></message>
    <message id="Leopard"><source>Leopard</source><translation>Leopard</translation></message>
    <message id="Rainbow"><source>Rainbow</source><translation>Rainbow</translation></message>
    <message id="Sunny"><source>Sunny</source><translation>Sunny</translation></message>
    <message id="Winter"><source>Winter</source><translation>Winter</translation></message>
    <message id="Light Spots"><source>Light Spots</source><translation>Light Spots</translation></message>
    <message id="Cherry Blossom"><source>Cherry Blossom</source><translation>Cherry Blossom</translation></message>
    <message id="Light Symmetry"><source>Light Symmetry</source><translation>Light Symmetry</translation></message>
    <message id="Paint"><source>Paint</source><translation>Paint</translation></message>
    <message id="Oil Paint"><source>Oil Paint</source><translation>Oil Paint</translation></message>
    <message id="Dessert"><source>Dessert</source><translation>Dessert</translation></message>
    <message id="Red &amp; Green paint"><source>Red &amp; Green Paint</source><translation>Red &amp; Green Paint</translation></message>
    <message id="Dark Sea"><source>Dark Sea</source><translation>Dark Sea</translation></message>
    <message id="Purple Sparkle"><source>Purple Sparkle</source><translation>Purple Sparkle</translation></message>
    <message id="Water"><source>Water</source><translation>Water</translation></message>
    <message id="Block"><source>Block</source><translation>Block</translation></message>
    <message id="Hearts"><source>Hearts</source><translation>Hearts</translation></message>
    <message id="Bird"><source>Bird</source><translation>Bird</translation></message>
    <message id="Sea Plant"><source>Sea Plant</source><translation>Sea Plant</translation></message>
    <message id="Brown Plant"><source>Brown Plant</source><translation>Brown Plant</translation></message>
    <message id="Rust"><source>Rust</source><translation>Rust</translation></message>
    <message id="Diamonds"><source>Diamonds</source><translation>Diamonds</translation></message>
    <message id="X-mas"><source>X-mas</source><translation>X-mas</translation></message>
    <message id="THEME"><source>Theme</source><translation>Theme</translation></message>
    <message id="THEMES"><source>Themes</source><translation>Themes</translation></message>
    <message id="PLAIN"><source>Plain</source><translation>Plain</translation></message>
    <message id="LIGHT"><source>Light</source><translation>Light</translation></message>
    <message id="DARK"><source>Dark</source><translation>Dark</translation></message>
    <message id="BACKGROUND_COLOR"><source>Background Color</source><translation>Background Color</translation></message>
    <message id="FONT_COLOR"><source>Font Color</source><translation>Font Color</translation></message>
    <message id="CONTRAST_TOO_LOW"><source>The contrast is too low: text will be hard to read.</source><translation>The contrast is too low: text will be hard to read.</translation></message>
    <message id="HEX_COLOR"><source>Hex</source><translation>Hex</translation></message>
    <message id="THEME_SHEET_TITLE"><source>Quillora themes</source><translation>Quillora themes</translation></message>
    <message id="THEME_SHEET_CONTRAST"><source>Contrast %1 : 1</source><translation>Contrast %1 : 1</translation></message>
    <message id="THEME_SHEET_SAMPLE_1"><source>09:00  Team breakfast</source><translation>09:00  Team breakfast</translation></message>
    <message id="THEME_SHEET_SAMPLE_2"><source>12:30  Dentist</source><translation>12:30  Dentist</translation></message>
    <message id="THEME_SHEET_SAMPLE_3"><source>18:00  Piano lesson</source><translation>18:00  Piano lesson</translation></message>
    <message id="THEME_SHEET_SAMPLE_4"><source>Buy birthday flowers</source><translation>Buy birthday flowers</translation></message>
    <message id="THEME_SHEET_SAMPLE_5"><source>14:00  Call with Sam</source><translation>14:00  Call with Sam</translation></message>
    <message id="THEME_SHEET_SAMPLE_6"><source>19:30  Book club</source><translation>19:30  Book club</translation></message>
    <message id="ILLUSTRATION_CREDIT"><source>Illustrations: Quillora’s own artwork, made by its picture generator.</source><translation>Illustrations: Quillora’s own artwork, made by its picture generator.</translation></message>
</context>
</TS>
