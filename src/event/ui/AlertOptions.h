#pragma once

#include "event/AlertTable.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/// The alert table for the pickers: the localisation keys of its entries and the values the
/// default-alert settings store.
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
};
