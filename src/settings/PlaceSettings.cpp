/*
 * Exposes three place-service options of a shared SettingsSuite as properties, reading each key
 * from the suite and writing straight back to it. Reads fall back to built-in defaults without
 * storing them. The constructor listens to the suite's per-key change signal and re-emits only the
 * three matching notify signals, so a change to one of these keys from any writer refreshes its
 * bindings.
 */
#include "settings/PlaceSettings.h"

#include "settings/SettingsSuite.h"

namespace {
const QString kPlaceSearchEndpoint = QStringLiteral("placeSearchEndpoint");
const QString kMapTileUrl = QStringLiteral("mapTileUrl");
const QString kOnlinePlaceServices = QStringLiteral("onlinePlaceServices");
} // namespace

PlaceSettings::PlaceSettings(SettingsSuite* suite, QObject* parent)
    : QObject(parent)
    , m_suite(suite)
{
    // Keys that belong to other wrappers on the same suite fall through every branch and are
    // ignored.
    connect(m_suite, &SettingsSuite::valueChanged, this, [this](const QString& key) {
        if (key == kPlaceSearchEndpoint)
            emit placeSearchEndpointChanged();
        else if (key == kMapTileUrl)
            emit mapTileUrlChanged();
        else if (key == kOnlinePlaceServices)
            emit onlinePlaceServicesChanged();
    });
}

QString PlaceSettings::readText(const QString& key, const QString& fallback) const
{
    const QJsonValue v = m_suite->value(key);
    // Both text keys are trimmed on read, and a blank or whitespace-only string counts as unset,
    // so storing "  " reads as the default; the setters store the text untrimmed.
    return v.isString() && !v.toString().trimmed().isEmpty() ? v.toString().trimmed() : fallback;
}

QString PlaceSettings::placeSearchEndpoint() const
{
    return readText(kPlaceSearchEndpoint, defaultPlaceSearchEndpoint());
}
void PlaceSettings::setPlaceSearchEndpoint(const QString& v) { m_suite->setValue(kPlaceSearchEndpoint, v); }
QString PlaceSettings::defaultPlaceSearchEndpoint() { return QStringLiteral("https://photon.komoot.io"); }

QString PlaceSettings::mapTileUrl() const { return readText(kMapTileUrl, defaultMapTileUrl()); }
void PlaceSettings::setMapTileUrl(const QString& v) { m_suite->setValue(kMapTileUrl, v); }
QString PlaceSettings::defaultMapTileUrl() { return QStringLiteral("https://tile.openstreetmap.org/{z}/{x}/{y}.png"); }

bool PlaceSettings::onlinePlaceServices() const
{
    const QJsonValue v = m_suite->value(kOnlinePlaceServices);
    // Only a JSON boolean counts, so a missing key or the string "false" reads as enabled.
    return v.isBool() ? v.toBool() : true;
}
void PlaceSettings::setOnlinePlaceServices(bool v) { m_suite->setValue(kOnlinePlaceServices, v); }
