#pragma once

#include "event/DraftRecurrenceRule.h"

#include <QString>

/// The texts of the recurrence editor and of a rule's summary, in the current locale.
namespace RecurrenceText {

/// A weekday (1 = Sunday … 7 = Saturday) by its stand-alone name, in lower case.
QString weekdayOption(int weekday);
/// A month (1 … 12) by its short stand-alone name, in lower case.
QString monthOption(int month);
/// A set position: the ordinal form of 1 … 5 ("1st", "2nd" in English), "LAST" for -1.
QString positionOption(int position);
/// The interval picker's entry: the number, a space and the unit of `frequency`, singular
/// for 1 ("1 day", "2 weeks").
QString intervalOption(RecurrenceRule::Frequency frequency, int n);

/// The rule in words: "Every 2 weeks on Tuesday and Thursday", "Every month on the last
/// weekday", "Every year in February on the 29th", with the end when it has one.
QString summary(const DraftRecurrenceRule& rule);

} // namespace RecurrenceText
