/*
 * Exposes the event summary's text lines to QML as a singleton whose static methods pass their
 * arguments unchanged to EventSummaryText, so QML bindings and C++ share one formatter.
 */
#pragma once

#include "event/EventSummaryText.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The summary's texts for QML bindings (`EventSummaryFormat.dateTimeLine(...)`).
class EventSummaryFormat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE static QString dateTimeLine(const QDateTime& start, const QDateTime& end, bool isAllDay, bool isTask)
    {
        return EventSummaryText::dateTimeLine(start, end, isAllDay, isTask);
    }
    Q_INVOKABLE static QString alertsLine(const QList<int>& offsets) { return EventSummaryText::alertsLine(offsets); }
    // keepsStoredRules defaults to false, so a QML call may pass only the first two arguments.
    Q_INVOKABLE static QString recurrenceLine(
        bool hasRecurrence, const DraftRecurrenceRule& rule, bool keepsStoredRules = false)
    {
        return EventSummaryText::recurrenceLine(hasRecurrence, rule, keepsStoredRules);
    }
};
