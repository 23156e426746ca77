#pragma once

#include <QString>
#include <QVariant>

class QQuickItem;
class QQuickWindow;

/// Opens the dialog of one event from the command line (`--open-event ID`): the event is
/// found among the rows of the day lists in view, by its identifier or, for a calendar file,
/// by the file's name without ".ics" (which is usually the event's UID).
namespace EventDialogOpener {

/// The first visible day list below `item` that lists the event, with that event in `event`;
/// null when none does.
QQuickItem* listShowing(QQuickItem* item, const QString& eventId, QVariant& event);

/// Opens the dialog from the first visible day list below `item` that lists the event;
/// false when none does.
bool openIn(QQuickItem* item, const QString& eventId);

/// Tries after each frame `window` shows until the pages in view list the event, for at
/// most `timeoutMs`; says so on the standard error when they never do.
void openWhenShown(QQuickWindow* window, const QString& eventId, int timeoutMs = 10000);

} // namespace EventDialogOpener
