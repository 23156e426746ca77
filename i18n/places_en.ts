<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>places</name>
    <message id="CONTACTS"><source>Contacts</source><translation>Contacts</translation></message>
    <message id="SEARCH_CONTACT"><source>Search contacts</source><translation>Search contacts</translation></message>
    <message id="NEEDS_ACCESS_CONTACTS_TITLE"><source>No access to your contacts</source><translation>No access to your contacts</translation></message>
    <message id="NEEDS_ACCESS_CONTACTS"><source>Quillora reads your contacts from folders of vCard files. A contact folder could not be read: check the contact folders in the settings.</source><translation>Quillora reads your contacts from folders of vCard files. A contact folder could not be read: check the contact folders in the settings.</translation></message>
    <message id="EMAIL"><source>E-mail address</source><translation>E-mail address</translation></message>
    <message id="EMAIL_NOT_VALID"><source>Not a valid e-mail address</source><translation>Not a valid e-mail address</translation></message>
    <message id="REMOVE_ATTENDEE"><source>Remove %1</source><translation>Remove %1</translation></message>
    <message id="CONTACT_FOLDERS"><source>Contact Folders</source><translation>Contact Folders</translation></message>
    <message id="CONTACT_FOLDERS_FOOTER"><source>Folders with one .vcf file per contact, as khard and vdirsyncer keep them. Removing a folder here leaves its files as they are.</source><translation>Folders with one .vcf file per contact, as khard and vdirsyncer keep them. Removing a folder here leaves its files as they are.</translation></message>
    <message id="CONTACT_FOLDER_NOT_A_FOLDER"><source>%1 is not a folder.</source><translation>%1 is not a folder.</translation></message>
    <message id="CONTACT_FOLDER_UNREADABLE"><source>The folder %1 cannot be read.</source><translation>The folder %1 cannot be read.</translation></message>
    <message id="CONTACT_FOLDER_ALREADY_ADDED"><source>The folder %1 is already in the list.</source><translation>The folder %1 is already in the list.</translation></message>
</context>
</TS>
