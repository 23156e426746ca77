#pragma once

#include "settings/EventFilter.h"

#include <QDateTime>
#include <QString>
#include <optional>

/// The period a page shows, which decides when its back-to-current button is hidden.
enum class BackToCurrentType { year, month, week, day };

/// "year", "month", "week" or "day"; nothing for any other text.
std::optional<BackToCurrentType> backToCurrentTypeFromName(const QString& name);

/// Whether `referenceDate` lies in the same year, month, week (weeks starting on
/// `firstWeekday`, 1 = Sunday) or day as `now`, in the current calendar.
bool isCurrentPeriod(const QDateTime& referenceDate, BackToCurrentType type, int firstWeekday, const QDateTime& now);

/// The filter button's symbol: the outline icon while everything is shown, the filled one
/// while the filter hides events or tasks.
QString filterSymbolName(EventFilter::Value filter);
