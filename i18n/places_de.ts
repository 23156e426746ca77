<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>places</name>
    <message id="CONTACTS"><source>Contacts</source><translation>Kontakte</translation></message>
    <message id="SEARCH_CONTACT"><source>Search contacts</source><translation>Kontakte durchsuchen</translation></message>
    <message id="NEEDS_ACCESS_CONTACTS_TITLE"><source>No access to your contacts</source><translation>Kein Zugriff auf deine Kontakte</translation></message>
    <message id="NEEDS_ACCESS_CONTACTS"><source>Quillora reads your contacts from folders of vCard files. A contact folder could not be read: check the contact folders in the settings.</source><translation>Quillora liest deine Kontakte aus Ordnern mit vCard-Dateien. Ein Kontaktordner ließ sich nicht lesen: Prüfe die Kontaktordner in den Einstellungen.</translation></message>
    <message id="EMAIL"><source>E-mail address</source><translation>E-Mail-Adresse</translation></message>
    <message id="EMAIL_NOT_VALID"><source>Not a valid e-mail address</source><translation>Keine gültige E-Mail-Adresse</translation></message>
    <message id="REMOVE_ATTENDEE"><source>Remove %1</source><translation>%1 entfernen</translation></message>
    <message id="CONTACT_FOLDERS"><source>Contact Folders</source><translation>Kontaktordner</translation></message>
    <message id="CONTACT_FOLDERS_FOOTER"><source>Folders with one .vcf file per contact, as khard and vdirsyncer keep them. Removing a folder here leaves its files as they are.</source><translation>Ordner mit einer .vcf-Datei je Kontakt, wie khard und vdirsyncer sie führen. Wenn du einen Ordner hier entfernst, bleiben seine Dateien, wie sie sind.</translation></message>
    <message id="CONTACT_FOLDER_NOT_A_FOLDER"><source>%1 is not a folder.</source><translation>%1 ist kein Ordner.</translation></message>
    <message id="CONTACT_FOLDER_UNREADABLE"><source>The folder %1 cannot be read.</source><translation>Der Ordner %1 lässt sich nicht lesen.</translation></message>
    <message id="CONTACT_FOLDER_ALREADY_ADDED"><source>The folder %1 is already in the list.</source><translation>Der Ordner %1 steht schon in der Liste.</translation></message>
</context>
</TS>
