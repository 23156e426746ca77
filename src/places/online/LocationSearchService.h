#pragma once

#include "places/PhotonPlaces.h"
#include "places/online/PlaceNetwork.h"

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantList>
#include <optional>

/// Completes place names from a Photon-compatible search service while the user types:
/// `searchQuery` is the typed text, `completions` the places found for it, each a map with
/// "title" and "subtitle", in the service's order. Keystrokes that come faster than
/// `coalesceMs` make one request, and a new query cancels the request of the old one, so an
/// outdated answer never replaces a newer one. Nothing is sent for an empty query or while
/// the place services are off, nor without a network (the screen is not shown).
/// While `held` (a finger or button is down on the list), the list does not change: new
/// completions wait and replace it when it is let go, so a tap picks the row it went down on.
class LocationSearchService : public QObject {
    Q_OBJECT
    Q_PROPERTY(PlaceNetwork* network READ network WRITE setNetwork NOTIFY networkChanged)
    Q_PROPERTY(QString searchQuery READ searchQuery WRITE setSearchQuery NOTIFY searchQueryChanged)
    Q_PROPERTY(QVariantList completions READ completions NOTIFY completionsChanged)
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)
    Q_PROPERTY(bool held READ isHeld WRITE setHeld NOTIFY heldChanged)
public:
    explicit LocationSearchService(QObject* parent = nullptr);
    ~LocationSearchService() override;

    PlaceNetwork* network() const { return m_network; }
    void setNetwork(PlaceNetwork* network);
    QString searchQuery() const { return m_searchQuery; }
    void setSearchQuery(const QString& query);
    QVariantList completions() const;
    const QList<PhotonPlace>& places() const { return m_places; }
    bool isBusy() const { return m_reply || m_delay.isActive(); }
    void setCoalesceMs(int ms) { m_delay.setInterval(ms); }
    bool isHeld() const { return m_held; }
    void setHeld(bool held);

    /// The place text of a completion: the title, one blank and the subtitle.
    Q_INVOKABLE static QString placeText(const QString& title, const QString& subtitle);

signals:
    void networkChanged();
    void searchQueryChanged();
    void completionsChanged();
    void busyChanged();
    void heldChanged();

private:
    void send();
    void cancelRequest();
    /// Makes `places` the completions, or keeps them for later while held.
    void replacePlaces(const QList<PhotonPlace>& places);

    QPointer<PlaceNetwork> m_network;
    QString m_searchQuery;
    QList<PhotonPlace> m_places;
    bool m_held = false;
    std::optional<QList<PhotonPlace>> m_waiting; ///< what replaces `m_places` when let go
    QTimer m_delay;
    QPointer<QNetworkReply> m_reply;
};
