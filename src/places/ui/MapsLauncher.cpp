#include "MapsLauncher.h"

#include "places/GeoUriHandler.h"
#include "places/PlaceLog.h"

#include <QDesktopServices>
#include <QProcess>

void MapsLauncher::openInMaps(const QUrl& geoUrl, const QUrl& webUrl)
{
    QDesktopServices::openUrl(hasGeoUriHandler() ? geoUrl : webUrl);
}

void MapsLauncher::openLocationSettings()
{
    // GNOME's settings have a location page; other desktops keep it elsewhere.
    if (!QProcess::startDetached(QStringLiteral("gnome-control-center"), { QStringLiteral("location") }))
        writePlaceLine(QStringLiteral("Location settings: no settings application to open"));
}
