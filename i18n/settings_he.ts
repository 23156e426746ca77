<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>settings</name>
    <message id="APPEARANCE"><source>Appearance</source><translation>מראה</translation></message>
    <message id="PASTEL_EFFECT"><source>Pastel Effect</source><translation>אפקט פסטל</translation></message>
    <message id="THEME_HEADER_IMAGE"><source>Header Picture</source><translation>תמונת כותרת</translation></message>
    <message id="LINED_PAPER"><source>Lined Paper</source><translation>נייר משורטט</translation></message>
    <message id="FIRST_DAY_OF_WEEK"><source>First Day of Week</source><translation>היום הראשון בשבוע</translation></message>
    <message id="FONT_SIZE"><source>Font Size</source><translation>גודל גופן</translation></message>
    <message id="SELECTED_CALENDARS"><source>Shown Calendars</source><translation>לוחות שנה מוצגים</translation></message>
    <message id="DEFAULT_CALENDAR"><source>Default Calendar</source><translation>לוח שנה ברירת מחדל</translation></message>
    <message id="SHOW_END_TIMES"><source>Show End Times</source><translation>הצגת שעות סיום</translation></message>
    <message id="FIRST_SORT"><source>Sort By</source><translation>מיון לפי</translation></message>
    <message id="SECOND_SORT"><source>Then By</source><translation>ואחר כך לפי</translation></message>
    <message id="SORT_TIME"><source>Start Time</source><translation>שעת התחלה</translation></message>
    <message id="SORT_CALENDAR"><source>Calendar</source><translation>לוח שנה</translation></message>
    <message id="SORT_TASKS"><source>Tasks First</source><translation>משימות תחילה</translation></message>
    <message id="SORT_ALPHABETICAL"><source>Alphabetical</source><translation>לפי סדר האלף-בית</translation></message>
    <message id="%@ DEFAULT_ALERT"><source>%1 Default Alert</source><translation>התראת ברירת מחדל %1</translation></message>
    <message id="PERIOD_AHEAD"><source>Search Ahead</source><translation>חיפוש קדימה</translation></message>
    <message id="PERIOD_BACK"><source>Search Back</source><translation>חיפוש אחורה</translation></message>
    <message id="6_MONTHS"><source>6 Months</source><translation>6 חודשים</translation></message>
    <message id="1_YEAR"><source>1 Year</source><translation>שנה</translation></message>
    <message id="2_YEARS"><source>2 Years</source><translation>שנתיים</translation></message>
    <message id="3_YEARS"><source>3 Years</source><translation>3 שנים</translation></message>
    <message id="5_YEARS"><source>5 Years</source><translation>5 שנים</translation></message>
    <message id="10_YEARS"><source>10 Years</source><translation>10 שנים</translation></message>
    <message id="VERSION"><source>Version</source><translation>גרסה</translation></message>
    <message id="BACK"><source>Back</source><translation>חזרה</translation></message>
    <message id="SAVE"><source>Save</source><translation>שמירה</translation></message>
    <message id="ADD"><source>Add</source><translation>הוספה</translation></message>
    <message id="ON_THIS_COMPUTER"><source>On This Computer</source><translation>במחשב זה</translation></message>
    <message id="NEW_CALENDAR"><source>New Calendar</source><translation>לוח שנה חדש</translation></message>
    <message id="EDIT_CALENDAR"><source>Calendar</source><translation>לוח שנה</translation></message>
    <message id="CALENDAR_NAME"><source>Name</source><translation>שם</translation></message>
    <message id="CALENDAR_COLOR"><source>Color</source><translation>צבע</translation></message>
    <message id="DELETE_CALENDAR"><source>Delete Calendar</source><translation>מחיקת לוח השנה</translation></message>
    <message id="CALENDAR_NAME_EMPTY"><source>A calendar needs a name.</source><translation>ללוח שנה נדרש שם.</translation></message>
    <message id="CALENDAR_NAME_TAKEN"><source>There already is a calendar named “%1” on this computer.</source><translation>כבר קיים במחשב זה לוח שנה בשם „%1”.</translation></message>
    <message id="CALENDAR_READ_ONLY"><source>This calendar cannot be changed here.</source><translation>לא ניתן לשנות כאן את לוח השנה הזה.</translation></message>
    <message id="CALENDAR_GONE"><source>The calendar no longer exists.</source><translation>לוח השנה כבר לא קיים.</translation></message>
    <message id="CALENDAR_NOT_SAVED"><source>The calendar could not be saved: %1</source><translation>לא ניתן היה לשמור את לוח השנה: %1</translation></message>
    <message id="CALENDAR_FOLDERS"><source>Calendar Folders</source><translation>תיקיות לוחות שנה</translation></message>
    <message id="CALENDAR_FOLDERS_FOOTER"><source>Folders of calendars that other programs keep, such as vdirsyncer or khal. Removing a folder here leaves its files as they are.</source><translation>תיקיות של לוחות שנה שתוכנות אחרות מנהלות, כמו vdirsyncer או khal. הסרת תיקייה כאן משאירה את הקבצים שלה כפי שהם.</translation></message>
    <message id="ADD_FOLDER"><source>Add Folder…</source><translation>הוספת תיקייה…</translation></message>
    <message id="REMOVE_FOLDER"><source>Remove folder %1</source><translation>הסרת התיקייה %1</translation></message>
    <message id="FOLDER_MISSING"><source>The folder %1 does not exist.</source><translation>התיקייה %1 לא קיימת.</translation></message>
    <message id="FOLDER_NOT_A_FOLDER"><source>%1 is not a folder.</source><translation>%1 אינו תיקייה.</translation></message>
    <message id="FOLDER_NOT_READABLE"><source>The folder %1 cannot be read.</source><translation>לא ניתן לקרוא את התיקייה %1.</translation></message>
    <message id="FOLDER_INSIDE_LOCAL"><source>%1 lies inside the folder of the calendars on this computer, which are shown already.</source><translation>%1 נמצאת בתוך התיקייה של לוחות השנה במחשב זה, שכבר מוצגים.</translation></message>
    <message id="FOLDER_ALREADY_ADDED"><source>The folder %1 is added already.</source><translation>התיקייה %1 כבר נוספה.</translation></message>
    <message id="MY_EMAIL_ADDRESSES"><source>My E-Mail Addresses</source><translation>כתובות הדוא״ל שלי</translation></message>
    <message id="MY_EMAIL_ADDRESSES_FOOTER"><source>An invitation to one of these addresses is an invitation to you.</source><translation>הזמנה לאחת מהכתובות האלה היא הזמנה אליך.</translation></message>
    <message id="ADD_EMAIL_ADDRESS"><source>Add an e-mail address</source><translation>הוספת כתובת דוא״ל</translation></message>
    <message id="REMOVE_EMAIL"><source>Remove %1</source><translation>הסרת %1</translation></message>
    <message id="EMAIL_INVALID"><source>“%1” is not an e-mail address.</source><translation>„%1” אינה כתובת דוא״ל.</translation></message>
    <message id="EMAIL_ALREADY_ADDED"><source>%1 is added already.</source><translation>%1 כבר נוספה.</translation></message>
    <message id="EVENT_COUNT" numerus="yes"><source>%n event(s)</source><translation><numerusform>אירוע אחד</numerusform><numerusform>%n אירועים</numerusform></translation></message>
    <message id="DELETE_CALENDAR_QUESTION" numerus="yes"><source>Delete “%1” and its %n event(s)?</source><translation><numerusform>למחוק את „%1” ואת האירוע שבו?</numerusform><numerusform>למחוק את „%1” ואת %n האירועים שבו?</numerusform></translation></message>
</context>
</TS>
