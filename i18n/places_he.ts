<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>places</name>
    <message id="CONTACTS"><source>Contacts</source><translation>אנשי קשר</translation></message>
    <message id="SEARCH_CONTACT"><source>Search contacts</source><translation>חיפוש אנשי קשר</translation></message>
    <message id="NEEDS_ACCESS_CONTACTS_TITLE"><source>No access to your contacts</source><translation>אין גישה לאנשי הקשר שלך</translation></message>
    <message id="NEEDS_ACCESS_CONTACTS"><source>Quillora reads your contacts from folders of vCard files. A contact folder could not be read: check the contact folders in the settings.</source><translation>Quillora קוראת את אנשי הקשר שלך מתיקיות של קובצי vCard. לא ניתן היה לקרוא תיקיית אנשי קשר: יש לבדוק את תיקיות אנשי הקשר בהגדרות.</translation></message>
    <message id="EMAIL"><source>E-mail address</source><translation>כתובת דוא״ל</translation></message>
    <message id="EMAIL_NOT_VALID"><source>Not a valid e-mail address</source><translation>כתובת הדוא״ל אינה תקינה</translation></message>
    <message id="REMOVE_ATTENDEE"><source>Remove %1</source><translation>הסרת %1</translation></message>
    <message id="CONTACT_FOLDERS"><source>Contact Folders</source><translation>תיקיות אנשי קשר</translation></message>
    <message id="CONTACT_FOLDERS_FOOTER"><source>Folders with one .vcf file per contact, as khard and vdirsyncer keep them. Removing a folder here leaves its files as they are.</source><translation>תיקיות עם קובץ ‎.vcf אחד לכל איש קשר, כפי ש־khard ו־vdirsyncer שומרות אותן. הסרת תיקייה כאן משאירה את הקבצים שבה כפי שהם.</translation></message>
    <message id="CONTACT_FOLDER_NOT_A_FOLDER"><source>%1 is not a folder.</source><translation>‏%1 אינו תיקייה.</translation></message>
    <message id="CONTACT_FOLDER_UNREADABLE"><source>The folder %1 cannot be read.</source><translation>לא ניתן לקרוא את התיקייה %1.</translation></message>
    <message id="CONTACT_FOLDER_ALREADY_ADDED"><source>The folder %1 is already in the list.</source><translation>התיקייה %1 כבר ברשימה.</translation></message>
</context>
</TS>
