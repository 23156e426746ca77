/*
 * Gets one position fix and turns it into a one-line address. `start` acts only once: it installs
 * a Qt position source, wires its updates and errors, and records a status. The first valid fix is
 * stored, handed to the owned PlaceGeocoder for reverse geocoding and logged, and then the source
 * is stopped. The geocoder's answer returns through `addressFound`, which flattens it to one line.
 * Each status change and each address is also written as a fixed log line.
 */
#include "places/online/LocationManager.h"

#include "places/online/PlaceGeocoder.h"
#include "places/PlaceLog.h"
#include "places/online/PlaceNetwork.h"

#include <QGeoPositionInfo>
#include <QGeoPositionInfoSource>
#include <QRegularExpression>

LocationManager::LocationManager(QObject* parent)
    : QObject(parent)
    , m_geocoder(new PlaceGeocoder(this))
{
    connect(m_geocoder, &PlaceGeocoder::reverseGeocoded, this, &LocationManager::addressFound);
    // Forwarded so that the `network` property's notify signal fires when the geocoder's network
    // changes.
    connect(m_geocoder, &PlaceGeocoder::networkChanged, this, &LocationManager::networkChanged);
}

LocationManager::~LocationManager()
{
    // The source is a child and is deleted along with the manager; stopping it first ends its
    // updates before that.
    if (m_source)
        m_source->stopUpdates();
}

PlaceNetwork* LocationManager::network() const { return m_geocoder->network(); }
void LocationManager::setNetwork(PlaceNetwork* network) { m_geocoder->setNetwork(network); }

void LocationManager::start()
{
    if (m_started)
        return;
    // A platform without a position source yields null, which the other overload records as
    // restricted.
    start(QGeoPositionInfoSource::createDefaultSource(this));
}

void LocationManager::start(QGeoPositionInfoSource* source)
{
    if (m_started) {
        // The caller handed over ownership, so a source passed in after the first start is deleted
        // here.
        delete source;
        return;
    }
    m_started = true;
    m_source = source;
    if (!m_source) {
        setStatus(restricted);
        return;
    }
    // Reparenting makes the source live and die with the manager, whoever created it.
    m_source->setParent(this);
    m_source->setPreferredPositioningMethods(QGeoPositionInfoSource::AllPositioningMethods);
    connect(m_source, &QGeoPositionInfoSource::positionUpdated, this, &LocationManager::positionUpdated);
    // Other errors (a timeout, say) leave the section as it is.
    connect(m_source, &QGeoPositionInfoSource::errorOccurred, this, [this](QGeoPositionInfoSource::Error error) {
        if (error == QGeoPositionInfoSource::AccessError)
            setStatus(denied);
        else if (error == QGeoPositionInfoSource::ClosedError)
            setStatus(restricted);
    });
    // The status is set before updates start, so an error reported afterwards can still lower it
    // to denied or restricted.
    setStatus(authorizedWhenInUse);
    m_source->startUpdates();
}

// Maps a status number to its enum name for the log; -1, or any value outside the enum, gives
// "unknown".
QString LocationManager::statusName(int status)
{
    switch (status) {
    case notDetermined: return QStringLiteral("notDetermined");
    case restricted: return QStringLiteral("restricted");
    case denied: return QStringLiteral("denied");
    case authorizedAlways: return QStringLiteral("authorizedAlways");
    case authorizedWhenInUse: return QStringLiteral("authorizedWhenInUse");
    default: return QStringLiteral("unknown");
    }
}

void LocationManager::setStatus(Status status)
{
    m_status = status;
    // Logged on every call, including when the status equals the previous one.
    writePlaceLine(QStringLiteral("locationManager(_:didChangeAuthorization:) ") + statusName(status));
    emit locationStatusChanged();
}

void LocationManager::positionUpdated(const QGeoPositionInfo& info)
{
    // One fix per manager; a fix without a valid coordinate (out of range) is no fix.
    if (m_lastLocation || !info.isValid() || !info.coordinate().isValid())
        return;
    m_lastLocation = info.coordinate();
    emit lastLocationChanged();
    reverseGeocode();
    writePlaceLine(QStringLiteral("locationManager(_:didUpdateLocations:) ")
        + m_lastLocation->toString(QGeoCoordinate::DegreesWithHemisphere));
    // Further updates are already ignored by the check above; stopping the source here also ends
    // positioning itself.
    m_source->stopUpdates();
}

void LocationManager::reverseGeocode()
{
    // Without a fix there is nothing to look up, and the fixed log line says so.
    if (!m_lastLocation) {
        writePlaceLine(QStringLiteral("Unable to reverse-geocode location."));
        return;
    }
    m_geocoder->reverseGeocode(m_lastLocation->latitude(), m_lastLocation->longitude());
}

void LocationManager::addressFound(const QString& postalAddress)
{
    // Collapses newlines and runs of blanks into single spaces, so "Main St 5\n10115
    // Berlin\nGermany" becomes "Main St 5 10115 Berlin Germany".
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    QString line = postalAddress;
    line.replace(whiteSpace, QStringLiteral(" "));
    m_lastAddressString = line;
    writePlaceLine(line);
    emit lastAddressStringChanged();
}
