#pragma once

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/// The selection rules and marker colours for the choice controls, as a QML singleton.
///     selected = SelectionRules.toggled(selected, option)
class SelectionRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE bool contains(const QVariantList& set, const QVariant& option) const;
    Q_INVOKABLE QVariantList toggled(const QVariantList& set, const QVariant& option) const;
    /// The texts joined as the current locale lists things; empty for none.
    Q_INVOKABLE QString joinedPhrase(const QVariantList& texts) const;
    /// The colour of the marker named `name` ("blue", …); transparent for "clear" and for
    /// unknown names.
    Q_INVOKABLE QColor markerColor(const QString& name, bool dark) const;
    /// Whether `name` is a marker with a colour (every marker but "clear").
    Q_INVOKABLE bool markerHasColor(const QString& name) const;
};
