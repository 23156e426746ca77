#pragma once

#include "pages/PageIdentifier.h"

#include <QDateTime>
#include <QList>
#include <optional>

/// The platform-free rules of the four pagers (year, month, week, day): which pages are
/// shown first, which page lies before or after a page, what a finished turn writes into
/// the selected date, and how the pager follows a selected date changed elsewhere. The
/// page-turning view calls these and only shows, animates and reports gestures.
namespace PagerRules {

enum class PagerKind { Year, Month, Week, Day };
enum class LayoutDirection { LeftToRight, RightToLeft };
enum class Neighbour { Before, After };
enum class TurnDirection { Forward, Reverse };

/// True from the moment a turn is announced until it finishes; while set, no neighbour
/// pages are built. One flag for the whole process, shared by all pagers (main thread).
bool pageTurnInProgress();
void setPageTurnInProgress(bool inProgress);

/// The pages shown first for the selected date: one page, or for weeks the left page then
/// the right page.
QList<PageIdentifier> initialPages(PagerKind kind, const QDateTime& selectedDate, int firstWeekday,
                                   LayoutDirection direction);

/// Days from a week page to its neighbour: ±3 inside a spread, ±4 to the next spread, ±25
/// with two touches and ±361 with three (four weeks and 52 weeks); negated right to left.
int weekPageStep(const PageIdentifier& page, Neighbour neighbour, LayoutDirection direction, int touchCount);

/// The page before or after `page`, or nothing while a turn is in progress.
std::optional<PageIdentifier> neighbourPage(PagerKind kind, const PageIdentifier& page, Neighbour neighbour,
                                            LayoutDirection direction, int touchCount = 0);

/// A turn starts: sets the flag.
void turnAnnounced();

/// A turn ended. When it completed, returns the date to write into the selected date (the
/// date of the first page now shown) and clears the flag; when only the animation
/// finished, clears the flag; otherwise the flag stays set.
std::optional<QDateTime> turnFinished(bool animationFinished, bool transitionCompleted,
                                      const QList<PageIdentifier>& shownPages);

/// The view asks where the spine is: the flag is cleared (rotation never changes the spine).
void spineLocationRequested();

/// What the pager must do to show the selected date.
struct JumpDecision {
    enum class Action {
        None,        ///< the shown pages already show the selected date
        ShowInitial, ///< nothing shown yet: show `pages`, forward
        Turn         ///< turn to `pages` in `direction`, animated
    };
    Action action = Action::None;
    QList<PageIdentifier> pages;
    TurnDirection direction = TurnDirection::Forward;
};

/// Compares the first page shown (none before the first pages are set) with the selected date.
JumpDecision jumpToSelectedDate(PagerKind kind, const std::optional<PageIdentifier>& firstShown,
                                const QDateTime& selectedDate, int firstWeekday, LayoutDirection direction);

} // namespace PagerRules
