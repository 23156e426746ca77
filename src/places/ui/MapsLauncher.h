#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// Opens places outside the app: "open in maps" and the system's location settings.
class MapsLauncher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    /// Opens `geoUrl` with the desktop's maps application, or `webUrl` in the browser when
    /// no application takes geo: links.
    Q_INVOKABLE void openInMaps(const QUrl& geoUrl, const QUrl& webUrl);
    /// Opens the desktop's location (privacy) settings, where there is such a page.
    Q_INVOKABLE void openLocationSettings();
};
