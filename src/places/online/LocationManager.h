#pragma once

#include "places/online/PlaceNetwork.h"

#include <QGeoCoordinate>
#include <QObject>
#include <QPointer>
#include <optional>

class PlaceGeocoder;
class QGeoPositionInfo;
class QGeoPositionInfoSource;

/// The device's position, asked for once, turned into a one-line address. It reads Qt
/// Positioning (GeoClue on the desktop): `start` opens the system's position source and
/// listens until the first fix, then stops. `locationStatus` says whether a position can be
/// had at all: absent (-1) before `start`, `restricted` without a position source, `denied`
/// when the source refuses access, otherwise `authorizedWhenInUse`.
class LocationManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(PlaceNetwork* network READ network WRITE setNetwork NOTIFY networkChanged)
    Q_PROPERTY(int locationStatus READ locationStatus NOTIFY locationStatusChanged)
    Q_PROPERTY(bool authorized READ isAuthorized NOTIFY locationStatusChanged)
    Q_PROPERTY(bool hasLocation READ hasLocation NOTIFY lastLocationChanged)
    Q_PROPERTY(QString lastAddressString READ lastAddressString NOTIFY lastAddressStringChanged)
public:
    enum Status { notDetermined = 0, restricted = 1, denied = 2, authorizedAlways = 3, authorizedWhenInUse = 4 };
    Q_ENUM(Status)

    explicit LocationManager(QObject* parent = nullptr);
    ~LocationManager() override;

    PlaceNetwork* network() const;
    void setNetwork(PlaceNetwork* network);

    /// Starts with the system's default position source.
    Q_INVOKABLE void start();
    /// Starts with `source` (taken over; null means there is none).
    void start(QGeoPositionInfoSource* source);

    int locationStatus() const { return m_status ? int(*m_status) : -1; }
    bool isAuthorized() const { return m_status == authorizedAlways || m_status == authorizedWhenInUse; }
    bool hasLocation() const { return m_lastLocation.has_value(); }
    std::optional<QGeoCoordinate> lastLocation() const { return m_lastLocation; }
    QString lastAddressString() const { return m_lastAddressString; }

    static QString statusName(int status);

signals:
    void networkChanged();
    void locationStatusChanged();
    void lastLocationChanged();
    void lastAddressStringChanged();

private:
    void setStatus(Status status);
    void positionUpdated(const QGeoPositionInfo& info);
    void reverseGeocode();
    void addressFound(const QString& postalAddress);

    PlaceGeocoder* m_geocoder;
    QGeoPositionInfoSource* m_source = nullptr;
    bool m_started = false;
    std::optional<Status> m_status;
    std::optional<QGeoCoordinate> m_lastLocation;
    QString m_lastAddressString;
};
