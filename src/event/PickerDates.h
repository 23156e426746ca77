#pragma once

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <optional>

/// The arithmetic behind the editor's date and time pickers.
namespace PickerDates {

/// The 42 days of a six-week month grid for `year`/`month`, starting on the weekday
/// `firstWeekday` (1 = Sunday … 7 = Saturday) on or before the first of the month.
QList<QDate> monthCells(int year, int month, int firstWeekday);
/// The weekdays of a grid row in order, as Qt day numbers (1 = Monday … 7 = Sunday).
QList<int> weekdayOrder(int firstWeekday);
/// A typed time as minutes after midnight: "14:30", "14.30", "1430", "9", "2:30 pm",
/// "2 PM", or the locale's own short or long time form. None when the text is no time.
std::optional<int> parseTime(const QString& text, const QLocale& locale = QLocale());

} // namespace PickerDates
