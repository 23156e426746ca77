#pragma once

#include "event/DraftEvent.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/// The recurrence views' options and the predefined list's rules over an event draft. Option
/// lists are made when asked, in the locale current at that moment.
class RecurrenceOptions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    /// The predefined choices: maps with "id", "label" (key) and "text" (looked up).
    Q_INVOKABLE static QVariantList recurrenceMappings();
    /// The position of the choice `draft` shows (a recurrence kept as stored shows "custom").
    Q_INVOKABLE static int currentPosition(DraftEvent* draft, bool customSelected);
    /// Applies the choice at `position` to `draft`; returns the new custom flag.
    Q_INVOKABLE static bool choose(DraftEvent* draft, bool customSelected, int position);

    /// The frequencies in picker order: maps with "frequency" and "text".
    Q_INVOKABLE static QVariantList frequencyMappings();
    /// The interval picker's 99 entries for `frequency` ("1 day", "2 days", …).
    Q_INVOKABLE static QStringList intervalOptions(int frequency);
    /// The monthly modes in picker order: maps with "mode" and "text".
    Q_INVOKABLE static QVariantList monthRecurrenceModeMappings();
    /// Texts by weekday 1 (Sunday) … 7 at index 0 … 6.
    Q_INVOKABLE static QStringList weekdayLabels();
    /// Texts by month 1 … 12 at index 0 … 11.
    Q_INVOKABLE static QStringList monthLabels();
    /// The set positions in grid order: 1 … 5, then -1.
    Q_INVOKABLE static QList<int> positionOptions() { return { 1, 2, 3, 4, 5, -1 }; }
    Q_INVOKABLE static QString positionLabel(int position);
    /// The rule of `draft` in words; a note while its stored rules are kept.
    Q_INVOKABLE static QString summary(DraftEvent* draft);
};
