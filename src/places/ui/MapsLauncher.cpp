#include "MapsLauncher.h"

#include "places/GeoUriHandler.h"
#include "places/PlaceLog.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

void MapsLauncher::openInMaps(const QUrl& geoUrl, const QUrl& webUrl)
{
    // The desktop is asked without waiting: the window stays responsive while it answers.
    askForGeoUriHandler(this, [geoUrl, webUrl](bool named) { QDesktopServices::openUrl(named ? geoUrl : webUrl); });
}

MapsLauncher::MapsLauncher(QObject* parent)
    : QObject(parent)
{
    // GNOME's settings have a page that switches the position service on and off. Other
    // desktops have none, nor a standard way to open their settings at such a page (GeoClue
    // is configured system-wide there), so they get no button rather than one that fails.
    const std::pair<const char*, const char*> known[] = {
        {"gnome-control-center", "location"},
    };
    for (const auto& [program, page] : known) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(program));
        if (!path.isEmpty()) {
            m_locationSettings = {path, QString::fromLatin1(page)};
            break;
        }
    }
}

void MapsLauncher::openLocationSettings()
{
    if (m_locationSettings.isEmpty() || !QProcess::startDetached(m_locationSettings.first(), m_locationSettings.mid(1)))
        writePlaceLine(QStringLiteral("Location settings: no settings application to open"));
}
