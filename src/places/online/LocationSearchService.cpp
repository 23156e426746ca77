/*
 * Drives the completion list. Each change of the query cancels whatever is pending and restarts a
 * single-shot timer, whose timeout sends one search through the PlaceNetwork. The reply's places
 * pass through `replacePlaces`, which parks them in `m_waiting` while the list is held. `busy` is
 * derived from a live reply or a running timer, so every step that changes either one emits
 * busyChanged.
 */
#include "places/online/LocationSearchService.h"

#include "places/PlaceLog.h"
#include "places/online/PlaceNetwork.h"

#include <QNetworkReply>
#include <QUrlQuery>
#include <QVariantMap>
#include <utility>

LocationSearchService::LocationSearchService(QObject* parent)
    : QObject(parent)
{
    m_delay.setSingleShot(true);
    // The default coalescing window; `setCoalesceMs` can change it.
    m_delay.setInterval(250);
    connect(&m_delay, &QTimer::timeout, this, &LocationSearchService::send);
}

LocationSearchService::~LocationSearchService()
{
    // Silences and aborts any outstanding reply, so its callback never reaches a destroyed object.
    PlaceNetwork::cancel(m_reply);
}

void LocationSearchService::setNetwork(PlaceNetwork* network)
{
    if (m_network == network)
        return;
    m_network = network;
    emit networkChanged();
    // Without a network (the screen went away) the search stops and forgets its places;
    // with one it asks for the text it holds.
    cancelRequest();
    if (!m_network) {
        // Parked places are dropped too, so letting go of the list later brings nothing back.
        m_waiting.reset();
        if (!m_places.isEmpty()) {
            m_places.clear();
            emit completionsChanged();
        }
    }
    if (m_network && !m_searchQuery.trimmed().isEmpty())
        m_delay.start();
    emit busyChanged();
}

void LocationSearchService::setSearchQuery(const QString& query)
{
    if (m_searchQuery == query)
        return;
    m_searchQuery = query;
    emit searchQueryChanged();
    cancelRequest();
    if (query.trimmed().isEmpty()) {
        // A blank query clears the list without a request, or queues an empty list while the list
        // is held.
        replacePlaces({});
    } else {
        m_delay.start();
    }
    emit busyChanged();
}

QVariantList LocationSearchService::completions() const
{
    QVariantList list;
    for (const PhotonPlace& p : m_places)
        list << QVariantMap { { QStringLiteral("title"), p.title }, { QStringLiteral("subtitle"), p.subtitle } };
    return list;
}

QString LocationSearchService::placeText(const QString& title, const QString& subtitle)
{
    return title + QLatin1Char(' ') + subtitle;
}

void LocationSearchService::setHeld(bool held)
{
    if (m_held == held)
        return;
    m_held = held;
    emit heldChanged();
    if (!m_held && m_waiting)
        replacePlaces(*std::exchange(m_waiting, std::nullopt));
}

void LocationSearchService::replacePlaces(const QList<PhotonPlace>& places)
{
    if (m_held) {
        m_waiting = places;
        return;
    }
    m_waiting.reset();
    // Replacing an empty list with an empty one emits nothing.
    if (places.isEmpty() && m_places.isEmpty())
        return;
    m_places = places;
    emit completionsChanged();
}

void LocationSearchService::cancelRequest()
{
    m_delay.stop();
    PlaceNetwork::cancel(m_reply);
    // Cleared at once so that `busy` drops even before the aborted reply is destroyed.
    m_reply = nullptr;
}

void LocationSearchService::send()
{
    // The network may have gone away while the timer was running.
    if (!m_network)
        return;
    QUrl url(m_network->endpoint() + QStringLiteral("/api"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("q"), m_searchQuery.trimmed());
    query.addQueryItem(QStringLiteral("limit"), QStringLiteral("10"));
    url.setQuery(query);
    // `get` returns null without ever calling back when the services are off or the endpoint is
    // not http(s); `busy` then stays false.
    m_reply = m_network->get(url, true, [this](const PlaceNetwork::Result& result) {
        m_reply = nullptr;
        emit busyChanged();
        // A failure leaves the earlier completions in place.
        if (!result.ok) {
            writePlaceLine(QStringLiteral("Place search failed: ") + result.error);
            return;
        }
        const auto places = PhotonPlaces::parse(result.body);
        if (!places) {
            writePlaceLine(QStringLiteral("Place search failed: the answer is not a list of places"));
            return;
        }
        replacePlaces(*places);
    });
    emit busyChanged();
}
