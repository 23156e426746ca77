#pragma once

#include "calendar/Calendar.h"

#include <QHash>
#include <QList>
#include <QString>

/// One row of the calendar chooser: a calendar under the title of its source.
struct CalendarChooserRow {
    QString sourceTitle;
    CalendarPtr calendar;
};

/// The chooser's rows from calendars grouped by source title: the sections in ascending order
/// of source title, each keeping the order of its group.
QList<CalendarChooserRow> calendarChooserRows(const QHash<QString, QList<CalendarPtr>>& groups);

/// The shown calendars after a tap on `calendar`: without every occurrence of it when it is
/// shown, otherwise with it appended at the end.
QList<CalendarPtr> toggledSelection(QList<CalendarPtr> selection, const CalendarPtr& calendar);

/// Whether `calendar` is among `selection` (calendars are the same when their identifiers are).
bool isSelected(const QList<CalendarPtr>& selection, const CalendarPtr& calendar);
