#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// Opens places outside the app: "open in maps" and the system's location settings.
class MapsLauncher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Whether this desktop has a known settings program with a location page; without one
    /// there is nothing to open, and the settings buttons are not shown.
    Q_PROPERTY(bool canOpenLocationSettings READ canOpenLocationSettings CONSTANT)
public:
    explicit MapsLauncher(QObject* parent = nullptr);
    bool canOpenLocationSettings() const { return !m_locationSettings.isEmpty(); }
    /// Opens `geoUrl` with the desktop's maps application, or `webUrl` in the browser when
    /// no application takes geo: links; returns at once and opens when the desktop has answered.
    Q_INVOKABLE void openInMaps(const QUrl& geoUrl, const QUrl& webUrl);
    /// Opens the desktop's location (privacy) settings, where there is such a page.
    Q_INVOKABLE void openLocationSettings();

private:
    QStringList m_locationSettings; ///< the program and its arguments; empty: none found
};
