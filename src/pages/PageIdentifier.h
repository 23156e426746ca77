#pragma once

#include <QDateTime>

/// Identifies one page of a pager; the page view computes everything it shows from it.
struct PageIdentifier {
    /// Week pages: the page holds the first part of the week (its first three days).
    bool first = false;
    /// Week pages: the page is the left page of the spread.
    bool left = false;
    /// Any instant inside the year, month or day shown; for week pages the first day shown.
    QDateTime date;

    friend bool operator==(const PageIdentifier&, const PageIdentifier&) = default;
};
