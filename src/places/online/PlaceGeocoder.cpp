/*
 * Runs two independent lookups against the place service. Each lookup has its own reply pointer,
 * so a new request cancels only its own kind. Forward geocoding keeps the normalised text last
 * asked for and any coordinate found for it. Reverse geocoding keeps nothing and only emits the
 * first place's postal address. Because cancelled replies stay silent through
 * PlaceNetwork::cancel, only the latest request of each kind can change state.
 */
#include "places/online/PlaceGeocoder.h"

#include "places/PhotonPlaces.h"
#include "places/PlaceLog.h"
#include "places/online/PlaceNetwork.h"

#include <QNetworkReply>
#include <QUrlQuery>
#include <cmath>

PlaceGeocoder::PlaceGeocoder(QObject* parent)
    : QObject(parent)
{
}

PlaceGeocoder::~PlaceGeocoder()
{
    // Both callbacks capture `this`, so they are silenced before the object goes.
    PlaceNetwork::cancel(m_geocodeReply);
    PlaceNetwork::cancel(m_reverseReply);
}

void PlaceGeocoder::setNetwork(PlaceNetwork* network)
{
    if (m_network == network)
        return;
    m_network = network;
    emit networkChanged();
}

void PlaceGeocoder::geocode(const QString& text)
{
    // `simplified()` trims and collapses inner whitespace, so " Main  St " and "Main St" count as
    // the same text.
    const QString wanted = text.simplified();
    // The same text again, found or on its way: asked once.
    if (wanted == m_text && (m_found || m_geocodeReply))
        return;
    PlaceNetwork::cancel(m_geocodeReply);
    m_text = wanted;
    // Another text: the old place no longer stands for it.
    if (m_found) {
        m_found = false;
        emit foundChanged();
    }
    // `m_text` is already updated, but since nothing was found or sent, the same text asked for
    // again later still goes out.
    if (!m_network || wanted.isEmpty())
        return;
    QUrl url(m_network->endpoint() + QStringLiteral("/api"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("q"), wanted);
    query.addQueryItem(QStringLiteral("limit"), QStringLiteral("1"));
    url.setQuery(query);
    // An answer in which no place has a coordinate leaves `found` false and writes no log line.
    m_geocodeReply = m_network->get(url, true, [this](const PlaceNetwork::Result& result) {
        if (!result.ok) {
            writePlaceLine(QStringLiteral("Geocode failed: ") + result.error);
            return;
        }
        const auto places = PhotonPlaces::parse(result.body);
        if (!places) {
            writePlaceLine(QStringLiteral("Geocode failed: the answer is not a list of places"));
            return;
        }
        // The request asks for one place, but the loop takes the first place with a coordinate,
        // however many come back.
        for (const PhotonPlace& p : *places) {
            if (!p.hasCoordinate)
                continue;
            m_found = true;
            m_latitude = p.latitude;
            m_longitude = p.longitude;
            emit foundChanged();
            return;
        }
    });
}

void PlaceGeocoder::reverseGeocode(double latitude, double longitude)
{
    // Cancels before validating, so even a rejected coordinate stops an older answer from
    // arriving.
    PlaceNetwork::cancel(m_reverseReply);
    if (!m_network || !std::isfinite(latitude) || !std::isfinite(longitude) || std::abs(latitude) > 90
        || std::abs(longitude) > 180)
        return;
    QUrl url(m_network->endpoint() + QStringLiteral("/reverse"));
    QUrlQuery query;
    // Fixed notation with six decimals keeps exponent forms such as 1e-07 out of the query.
    query.addQueryItem(QStringLiteral("lat"), QString::number(latitude, 'f', 6));
    query.addQueryItem(QStringLiteral("lon"), QString::number(longitude, 'f', 6));
    query.addQueryItem(QStringLiteral("limit"), QStringLiteral("1"));
    url.setQuery(query);
    m_reverseReply = m_network->get(url, true, [this](const PlaceNetwork::Result& result) {
        if (!result.ok) {
            writePlaceLine(QStringLiteral("Reverse geocode failed: ") + result.error);
            return;
        }
        const auto places = PhotonPlaces::parse(result.body);
        if (!places) {
            writePlaceLine(QStringLiteral("Reverse geocode failed: the answer is not a list of places"));
            return;
        }
        // A first place without a street or a locality has no postal address, so nothing is
        // emitted.
        if (!places->isEmpty() && !places->first().postalAddress.isEmpty())
            emit reverseGeocoded(places->first().postalAddress);
    });
}
