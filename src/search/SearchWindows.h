#pragma once

#include <QDateTime>
#include <QList>

/// The period a search covers and the 7-day windows it is walked in, latest first.
namespace SearchWindows {

struct Window {
    QDateTime start;
    QDateTime end;
    friend bool operator==(const Window&, const Window&) = default;
};

/// From `monthsBack` months before the start of `now`'s day to `monthsAhead` months after it.
struct Period {
    QDateTime start;
    QDateTime end;
};
Period period(const QDateTime& now, int monthsBack, int monthsAhead);

/// The windows of `period`, latest first: each ends where the one before it began and spans
/// 7 calendar days, the last one cut at the period's start. A window whose end falls exactly
/// on the period's start still comes (a single instant). Empty when the period ends before it
/// begins.
QList<Window> windows(const Period& period);

} // namespace SearchWindows
