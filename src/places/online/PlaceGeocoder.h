#pragma once

#include "places/online/PlaceNetwork.h"

#include <QNetworkReply>
#include <QObject>
#include <QPointer>

/// Turns a location text into a coordinate, and a coordinate into a postal address, through
/// the Photon-compatible service (/api and /reverse). A failure writes one line and changes
/// nothing; so does an answer without a usable place.
class PlaceGeocoder : public QObject {
    Q_OBJECT
    Q_PROPERTY(PlaceNetwork* network READ network WRITE setNetwork NOTIFY networkChanged)
    Q_PROPERTY(bool found READ found NOTIFY foundChanged)
    Q_PROPERTY(double latitude READ latitude NOTIFY foundChanged)
    Q_PROPERTY(double longitude READ longitude NOTIFY foundChanged)
public:
    explicit PlaceGeocoder(QObject* parent = nullptr);
    ~PlaceGeocoder() override;

    PlaceNetwork* network() const { return m_network; }
    void setNetwork(PlaceNetwork* network);
    bool found() const { return m_found; }
    double latitude() const { return m_latitude; }
    double longitude() const { return m_longitude; }

    /// Looks `text` up; the first place with a coordinate sets `found`, `latitude` and
    /// `longitude`. A failure writes "Geocode failed: " and the reason.
    Q_INVOKABLE void geocode(const QString& text);
    /// Looks up the postal address at a coordinate; `reverseGeocoded` carries it on lines.
    void reverseGeocode(double latitude, double longitude);

signals:
    void networkChanged();
    void foundChanged();
    void reverseGeocoded(const QString& postalAddress);

private:
    QPointer<PlaceNetwork> m_network;
    QPointer<QNetworkReply> m_geocodeReply;
    QString m_text; ///< the text last looked up
    QPointer<QNetworkReply> m_reverseReply;
    bool m_found = false;
    double m_latitude = 0;
    double m_longitude = 0;
};
