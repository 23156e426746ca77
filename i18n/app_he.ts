<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>app</name>
    <message id="APP_NAME"><source>Quillora</source><translation>Quillora</translation></message>
    <message id="WELCOME_TITLE"><source>Welcome to Quillora</source><translation>ברוכים הבאים ל-Quillora</translation></message>
    <message id="INTRO"><source>Your calendars as the pages of a paper diary: turn the days, weeks and months like the leaves of a book.</source><translation>היומנים שלך כדפים של יומן נייר: דפדפו בין ימים, שבועות וחודשים כמו בדפי ספר.</translation></message>
    <message id="GET_STARTED"><source>Get Started</source><translation>בואו נתחיל</translation></message>
    <message id="CONNECT_YOUR_CALENDARS"><source>Connect Your Calendars</source><translation>חיבור היומנים שלך</translation></message>
    <message id="NEEDS_ACCESS"><source>Quillora shows and edits the events of your calendars. It needs access to its calendar folder to do that.</source><translation>Quillora מציג ועורך את האירועים ביומנים שלך. לשם כך הוא צריך גישה לתיקיית היומנים שלו.</translation></message>
    <message id="ACCESS_NOT_A_FOLDER"><source>%1 is not a folder. Move the file away so Quillora can keep its calendars there.</source><translation>%1 אינו תיקייה. העבירו את הקובץ כדי ש-Quillora יוכל לשמור שם את היומנים שלו.</translation></message>
    <message id="ACCESS_NOT_READABLE"><source>The folder %1 cannot be read. Check its permissions.</source><translation>לא ניתן לקרוא את התיקייה %1. בדקו את ההרשאות שלה.</translation></message>
    <message id="ACCESS_CANNOT_CREATE"><source>The folder %1 cannot be created. Check the permissions of the folders above it.</source><translation>לא ניתן ליצור את התיקייה %1. בדקו את ההרשאות של התיקיות שמעליה.</translation></message>
    <message id="ACCESS_REFUSED"><source>The calendars in %1 cannot be opened.</source><translation>לא ניתן לפתוח את היומנים שב-%1.</translation></message>
    <message id="SETTINGS"><source>Settings</source><translation>הגדרות</translation></message>
    <message id="YEAR"><source>Year</source><translation>שנה</translation></message>
    <message id="MONTH"><source>Month</source><translation>חודש</translation></message>
    <message id="WEEK"><source>Week</source><translation>שבוע</translation></message>
    <message id="DAY"><source>Day</source><translation>יום</translation></message>
    <message id="SEARCH"><source>Search</source><translation>חיפוש</translation></message>
    <message id="Empty View"><source>Nothing to show here yet</source><translation>אין כאן עדיין מה להציג</translation></message>
    <message id="TABS"><source>Tabs</source><translation>כרטיסיות</translation></message>
    <message id="REVIEW_PROMPT"><source>Enjoying Quillora? A review in your software centre helps others find it.</source><translation>נהנים מ-Quillora? דירוג במרכז התוכנה עוזר לאחרים למצוא אותו.</translation></message>
    <message id="WRITE_REVIEW"><source>Write a Review</source><translation>כתיבת דירוג</translation></message>
    <message id="NOT_NOW"><source>Not Now</source><translation>לא עכשיו</translation></message>
</context>
</TS>
