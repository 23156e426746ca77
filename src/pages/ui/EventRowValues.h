#pragma once

#include "calendar/Event.h"

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>

/// What one `EventRow` draws for an event on a day, worked out once per change rather than
/// once per role asked. Lists that show event rows (a day's list, the search results) keep
/// one per row and answer the row roles from it.
struct EventRowValues {
    enum Role {
        EventRole = Qt::UserRole + 1, ///< the store event, opaque to QML (for the event dialog)
        TitleRole,
        RowTextRole,
        IsTaskRole,
        IsCompletedRole,
        CalendarColorRole, ///< the calendar's colour, red when the event has none
        CalendarRimColorRole, ///< the calendar's colour multiplied by gray: a darker rim
        MarkerColorRole, ///< transparent without a marker
        HasMarkerRole,
        ListIdentityRole,
        AccessibleNameRole,
        /// Lists add their own roles from here.
        FirstFreeRole,
    };

    EventPtr event;
    QString text;
    QString accessibleName;
    bool isTask = false;
    bool isCompleted = false;
    bool hasMarker = false;
    QColor calendarColor;
    QColor calendarRimColor;
    QColor markerColor;

    /// The row of `event` on `day`: times only when `useTime`, end times when `showEndTimes`,
    /// marker colours in their dark values when `dark`.
    static EventRowValues make(const EventPtr& event, const QDateTime& day, bool useTime, bool showEndTimes, bool dark);
    /// What a screen reader reads for a row: its text (time and title), then whether it is
    /// all-day, a task, done, and its marker.
    static QString accessibleNameOf(const Event& event, const QString& rowText, bool useTime);

    /// The value of one of the roles above.
    QVariant data(int role) const;
    static QHash<int, QByteArray> roleNames();
};
