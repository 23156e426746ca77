/*
 * Implements the pager rules around one process-wide flag. turnAnnounced sets it, and turnFinished
 * and spineLocationRequested clear it. While it is set, neighbourPage returns nothing. A week is
 * shown as two pages: the first part starts on the week's first day and the second part three days
 * later. jumpToSelectedDate compares the first shown page with the selected date and chooses to do
 * nothing, show the initial pages, or make an animated turn.
 */
#include "pages/PagerRules.h"

#include "util/DateUtils.h"

#include <atomic>

namespace PagerRules {

namespace {
// Relaxed ordering is used because only the flag's own value is read; no other data is passed
// through it.
std::atomic<bool> g_pageTurnInProgress{false};

bool leftToRight(LayoutDirection direction) { return direction == LayoutDirection::LeftToRight; }
} // namespace

bool pageTurnInProgress() { return g_pageTurnInProgress.load(std::memory_order_relaxed); }
void setPageTurnInProgress(bool inProgress) { g_pageTurnInProgress.store(inProgress, std::memory_order_relaxed); }

QList<PageIdentifier> initialPages(PagerKind kind, const QDateTime& selectedDate, int firstWeekday,
                                   LayoutDirection direction)
{
    switch (kind) {
    case PagerKind::Year:
        return {PageIdentifier{false, false, DateUtils::startOfYear(selectedDate)}};
    case PagerKind::Month:
        return {PageIdentifier{false, false, DateUtils::startOfMonth(selectedDate)}};
    case PagerKind::Day:
        return {PageIdentifier{false, false, selectedDate}};
    case PagerKind::Week:
        break;
    }
    const QDateTime weekStart = DateUtils::startOfWeek(selectedDate, firstWeekday);
    const QDateTime secondPart = DateUtils::plusDays(weekStart, 3);
    // Left to right, the first part is the left page. Right to left, the second part takes the
    // left place, so the list always names the left page first.
    if (leftToRight(direction))
        return {PageIdentifier{true, true, weekStart}, PageIdentifier{false, false, secondPart}};
    return {PageIdentifier{false, true, secondPart}, PageIdentifier{true, false, weekStart}};
}

int weekPageStep(const PageIdentifier& page, Neighbour neighbour, LayoutDirection direction, int touchCount)
{
    // Touch counts other than 2 and 3 use the normal step of 4 days.
    const int spreadStep = touchCount == 2 ? 25 : touchCount == 3 ? 361 : 4;
    int step = 0;
    // Example, left to right: the left page (day 0) goes back 4 days to the previous week's second
    // part and forward 3 days to its own second part. The right page (day 3) goes back 3 days and
    // forward 4 days to the next week's start.
    if (neighbour == Neighbour::Before)
        step = page.left ? -spreadStep : -3;
    else
        step = page.left ? 3 : spreadStep;
    // Right to left the pages mirror, so every step changes sign.
    return leftToRight(direction) ? step : -step;
}

std::optional<PageIdentifier> neighbourPage(PagerKind kind, const PageIdentifier& page, Neighbour neighbour,
                                            LayoutDirection direction, int touchCount)
{
    if (pageTurnInProgress())
        return std::nullopt;
    if (kind == PagerKind::Week) {
        const int step = weekPageStep(page, neighbour, direction, touchCount);
        // A neighbour always flips both first and left, because it is the other half of a spread.
        return PageIdentifier{!page.first, !page.left, DateUtils::plusDays(page.date, step)};
    }
    // Right to left, swiping toward After moves back in time.
    int s = neighbour == Neighbour::After ? 1 : -1;
    if (!leftToRight(direction))
        s = -s;
    QDateTime date;
    switch (kind) {
    case PagerKind::Year:
        date = DateUtils::plusYears(page.date, s);
        break;
    case PagerKind::Month:
        date = DateUtils::plusMonths(page.date, s);
        break;
    case PagerKind::Day:
    case PagerKind::Week:
        date = DateUtils::plusDays(page.date, s);
        break;
    }
    return PageIdentifier{false, false, date};
}

void turnAnnounced() { setPageTurnInProgress(true); }

std::optional<QDateTime> turnFinished(bool animationFinished, bool transitionCompleted,
                                      const QList<PageIdentifier>& shownPages)
{
    if (transitionCompleted) {
        std::optional<QDateTime> selected;
        // An empty shown list still clears the flag but returns no date.
        if (!shownPages.isEmpty())
            selected = shownPages.constFirst().date;
        setPageTurnInProgress(false);
        return selected;
    }
    // When neither the transition nor the animation finished, the flag stays set, so neighbour
    // pages stay blocked.
    if (animationFinished)
        setPageTurnInProgress(false);
    return std::nullopt;
}

void spineLocationRequested() { setPageTurnInProgress(false); }

JumpDecision jumpToSelectedDate(PagerKind kind, const std::optional<PageIdentifier>& firstShown,
                                const QDateTime& selectedDate, int firstWeekday, LayoutDirection direction)
{
    JumpDecision decision;
    if (!firstShown) {
        decision.action = JumpDecision::Action::ShowInitial;
        decision.pages = initialPages(kind, selectedDate, firstWeekday, direction);
        decision.direction = TurnDirection::Forward;
        return decision;
    }
    const QDateTime& shown = firstShown->date;
    const auto forwardWhen = [](bool later) { return later ? TurnDirection::Forward : TurnDirection::Reverse; };
    switch (kind) {
    case PagerKind::Year:
        if (DateUtils::year(shown) == DateUtils::year(selectedDate))
            return decision;
        decision.pages = {PageIdentifier{false, false, selectedDate}};
        decision.direction = forwardWhen(DateUtils::startOfYear(selectedDate) > shown);
        break;
    case PagerKind::Month:
        if (DateUtils::year(shown) == DateUtils::year(selectedDate)
            && DateUtils::month(shown) == DateUtils::month(selectedDate))
            return decision;
        decision.pages = {PageIdentifier{false, false, selectedDate}};
        decision.direction = forwardWhen(DateUtils::startOfMonth(selectedDate) > shown);
        break;
    case PagerKind::Day:
        if (DateUtils::isSameDay(shown, selectedDate))
            return decision;
        decision.pages = {PageIdentifier{false, false, selectedDate}};
        // For days and weeks the direction also flips right to left; year and month turns depend
        // only on whether the new date is later.
        decision.direction = forwardWhen((selectedDate > shown) == leftToRight(direction));
        break;
    case PagerKind::Week: {
        const QDateTime selectedWeek = DateUtils::startOfWeek(selectedDate, firstWeekday);
        // Two dates are in the same week when their week starts fall on the same day.
        if (DateUtils::isSameDay(DateUtils::startOfWeek(shown, firstWeekday), selectedWeek))
            return decision;
        // A week jump shows the selected week's initial spread, not just one page.
        decision.pages = initialPages(kind, selectedDate, firstWeekday, direction);
        decision.direction = forwardWhen((selectedWeek > shown) == leftToRight(direction));
        break;
    }
    }
    decision.action = JumpDecision::Action::Turn;
    return decision;
}

} // namespace PagerRules
