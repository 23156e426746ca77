/*
 * Builds the in-memory yearly all-day event for one birthday entry. fields gives the Event fields
 * with a RecurrenceRule, ruleText the same rule as RRULE text, and firstDay the date the series
 * starts on. makeItem joins them into a read-only IcalItem holding one all-day component, with
 * floating times read in the user's zone. The leap-day rule appears in both fields and ruleText,
 * so the two must change together.
 */
#include "calendar/birthdays/BirthdayEvents.h"

#include "calendar/TimeZones.h"

#include <QCoreApplication>

namespace {

bool isLeapDay(const BirthdayEntry& e) { return e.month == 2 && e.day == 29; }

/// The translation of `id`, or `english` where no translation is installed (the command line).
QString translated(const char* id, const char* english)
{
    const QString text = qtTrId(id);
    // qtTrId hands back the id itself when no translation is found; that is how the English
    // fallback is chosen.
    return text == QLatin1String(id) ? QString::fromUtf8(english) : text;
}

} // namespace

namespace BirthdayEvents {

QDate firstDay(const BirthdayEntry& entry)
{
    // A date that does not exist in the birth year (29 February 1999) moves to the same day in the
    // leap start year; a month or day that never exists still gives an invalid date.
    const QDate d(entry.year.value_or(kYearlessStartYear), entry.month, entry.day);
    return d.isValid() ? d : QDate(kYearlessStartYear, entry.month, entry.day);
}

QByteArray ruleText(const BirthdayEntry& entry)
{
    // BYMONTHDAY=-1 is the last day of February, so the birthday falls on 28 February in 2001 and
    // on 29 February in 2004.
    return isLeapDay(entry) ? QByteArrayLiteral("FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=-1") : QByteArrayLiteral("FREQ=YEARLY");
}

QString calendarTitle()
{
    //: The name of the read-only calendar made from the contacts' birthdays.
    return translated("BIRTHDAYS_CALENDAR_TITLE", "Birthdays");
}

QString title(const QString& name)
{
    //: The title of a birthday event; %1 is the contact's name.
    return translated("BIRTHDAY_EVENT_TITLE", "%1's Birthday").arg(name);
}

Event fields(const BirthdayEntry& entry)
{
    RecurrenceRule rule;
    rule.frequency = RecurrenceRule::Frequency::Yearly;
    if (isLeapDay(entry)) {
        rule.monthsOfTheYear = {2};
        rule.daysOfTheMonth = {-1};
    }

    Event fields;
    fields.title = title(entry.name);
    fields.isAllDay = true;
    fields.availability = Event::Availability::Free;
    fields.recurrenceRules = {rule};
    fields.birthdayContactIdentifier = entry.contactIdentifier;
    return fields;
}

IcalItemPtr makeItem(const BirthdayEntry& entry, const QString& calendarIdentifier, const QString& name,
                     const FileStamp& stamp)
{
    Event eventFields = fields(entry);
    // Copied before eventFields is moved into the component below.
    const RecurrenceRule rule = eventFields.recurrenceRules.first();

    IcalComponentData comp;
    comp.uid = entry.contactIdentifier.toUtf8();
    comp.fields = std::make_shared<const LazyEvent>(std::move(eventFields));
    comp.isAllDay = true;
    comp.durationDays = 1;
    comp.dtstart.isDate = true;
    comp.dtstart.valid = true;
    // Midnight of the first day as wall-clock seconds, e.g. 2000-01-01 gives (2451545 - 2440588) *
    // 86400 = 946684800.
    comp.dtstart.local = TimeZones::localSecs(firstDay(entry), 0);
    comp.rules.push_back(IcalRule{ruleText(entry), rule, true});

    auto item = std::make_shared<IcalItem>();
    item->path = calendarIdentifier + u'/' + name;
    item->fileName = name;
    item->stamp = stamp;
    item->readOnly = true;
    item->floatingZone = TimeZones::local();
    item->components.push_back(std::move(comp));
    return item;
}

} // namespace BirthdayEvents
