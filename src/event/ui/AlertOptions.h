#pragma once

#include "event/AlertTable.h"
#include "event/DraftEvent.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QCoreApplication>
#include <QtQml/qqmlregistration.h>

/// The alert table for the pickers: the localisation keys of its entries, the values the
/// default-alert settings store, and how an alert row reads and edits a draft's alarms.
class AlertOptions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList settingLabels READ settingLabels CONSTANT)
public:
    using QObject::QObject;

    static QStringList settingLabels()
    {
        QStringList out;
        for (const AlertMapping& m : AlertTable::settingEntries())
            out << m.label;
        return out;
    }
    /// The position a default-alert picker shows for a stored value.
    Q_INVOKABLE static int settingPositionOf(int storedOffset) { return AlertTable::settingPositionOf(storedOffset); }
    /// The value a default-alert picker stores for a position.
    Q_INVOKABLE static int settingValueAt(int position) { return int(AlertTable::settingValueAt(position)); }

    /// The table position the row `alertIndex` of `draft` shows.
    Q_INVOKABLE static int shownPosition(DraftEvent* draft, int alertIndex)
    {
        return draft ? AlertTable::shownPosition(draft->alarms(), alertIndex) : AlertTable::nonePosition;
    }
    /// The entries the row offers, in order: maps with "position" and "text" (looked up).
    Q_INVOKABLE static QVariantList offeredOptions(DraftEvent* draft, int alertIndex)
    {
        QVariantList out;
        const auto table = AlertTable::entries();
        for (int position : AlertTable::offeredPositions(draft ? draft->alarms() : QList<Alarm>(), alertIndex))
            out << QVariantMap { { QStringLiteral("position"), position },
                { QStringLiteral("text"), qtTrId(table[size_t(position)].label.toUtf8().constData()) } };
        return out;
    }
    /// Chooses the entry at `position` in the row `alertIndex`: replaces, appends or removes an
    /// alarm of `draft`.
    Q_INVOKABLE static void choose(DraftEvent* draft, int alertIndex, int position)
    {
        if (draft)
            draft->setAlarms(AlertTable::chosen(draft->alarms(), alertIndex, position));
    }
};
