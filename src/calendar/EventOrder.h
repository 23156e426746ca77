#pragma once

#include "calendar/Event.h"
#include "settings/SortOption.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

/// The order of a day's events: a primary and a secondary `SortOption`, then the titles.
namespace EventOrder {

enum class Ordering { aFirst, bFirst, undecided };

/// The time an event sorts at on `day`: its start when it is not all-day and starts on that
/// calendar day; otherwise (all-day, or begun on an earlier day) the start of `day`.
QDateTime sortTime(const QDateTime& day, const Event& event);

/// A title in the form titles are compared in: the locale-independent full Unicode
/// lower-case mapping, then canonical composition (NFC).
QString comparableText(const QString& text);
/// Compares two comparable texts by code point (not UTF-16 unit) order: <0, 0 or >0.
int compareCodePoints(const QString& a, const QString& b);
/// Compares two titles: lower-cased, canonically equivalent texts are equal, others go by
/// the code points of their normalised forms. No locale collation.
int compareTitles(const QString& a, const QString& b);

/// A fixed total order of calendar colours, the same in every run: greys from dark to light,
/// then by hue, then by the exact colour. Equal keys ⇔ equal colours (8 bits per channel).
quint64 colorOrderKey(const CalendarPtr& calendar);

/// One option's three-way comparison of two events listed on `day`.
Ordering compare(SortOption::Value option, const QDateTime& day, const Event& a, const Event& b);

/// Whether a comes before b on `day`: the primary option, else the secondary, else the
/// lower-cased titles (equal titles: neither comes first). Use with a stable sort.
std::function<bool(const EventPtr&, const EventPtr&)> eventOrder(const QDateTime& day, SortOption::Value primary,
                                                                 SortOption::Value secondary);

/// Sorts `events` in place, stably, by `eventOrder(day, primary, secondary)`. Each event's
/// sort keys are computed once, so this is the fast way to order a whole list.
void sortEvents(QList<EventPtr>& events, const QDateTime& day, SortOption::Value primary, SortOption::Value secondary);
/// The same, for a caller that already has the day's bounds: `dayStart` is
/// `DateUtils::startOfDay(day)` and `nextDayStart` is `DateUtils::plusDays(dayStart, 1)`.
void sortEvents(QList<EventPtr>& events, const QDateTime& dayStart, const QDateTime& nextDayStart,
                SortOption::Value primary, SortOption::Value secondary);

} // namespace EventOrder
