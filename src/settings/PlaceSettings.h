#pragma once

#include <QObject>
#include <QString>

class SettingsSuite;

/// The settings of the online place services, typed like `Settings`: a missing or mistyped
/// value reads as its default, which is not written back.
///   "placeSearchEndpoint"  base URL of a Photon-compatible service (its /api and /reverse)
///   "mapTileUrl"           raster tile URL with {z}, {x} and {y}
///   "onlinePlaceServices"  whether place search, geocoding and tiles may use the network
class PlaceSettings : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString placeSearchEndpoint READ placeSearchEndpoint WRITE setPlaceSearchEndpoint NOTIFY
                   placeSearchEndpointChanged)
    Q_PROPERTY(QString mapTileUrl READ mapTileUrl WRITE setMapTileUrl NOTIFY mapTileUrlChanged)
    Q_PROPERTY(bool onlinePlaceServices READ onlinePlaceServices WRITE setOnlinePlaceServices NOTIFY
                   onlinePlaceServicesChanged)
public:
    explicit PlaceSettings(SettingsSuite* suite, QObject* parent = nullptr);

    QString placeSearchEndpoint() const;
    void setPlaceSearchEndpoint(const QString& v);
    static QString defaultPlaceSearchEndpoint();
    QString mapTileUrl() const;
    void setMapTileUrl(const QString& v);
    static QString defaultMapTileUrl();
    bool onlinePlaceServices() const;
    void setOnlinePlaceServices(bool v);

signals:
    void placeSearchEndpointChanged();
    void mapTileUrlChanged();
    void onlinePlaceServicesChanged();

private:
    QString readText(const QString& key, const QString& fallback) const;
    SettingsSuite* m_suite;
};
