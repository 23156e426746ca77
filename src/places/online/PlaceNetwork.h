#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>

class PlaceSettings;
class Settings;
class QNetworkReply;

/// The one door through which the place services (search, geocoding, map tiles) reach the
/// network. Every request names Quillora and its version in its User-Agent, replies are kept
/// in a disk cache, a redirect to another host is refused, and a request that stalls longer
/// than `timeoutMs` is given up. While the "onlinePlaceServices" setting is off nothing is
/// sent at all.
class PlaceNetwork : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY enabledChanged)
    /// The "onlinePlaceServices" setting itself (the settings tab's switch).
    Q_PROPERTY(bool online READ isOnline WRITE setOnline NOTIFY enabledChanged)
    Q_PROPERTY(QString tileUrl READ tileUrl NOTIFY tileUrlChanged)
public:
    /// `cacheDirectory` empty: `$XDG_CACHE_HOME/quillora/places`.
    explicit PlaceNetwork(Settings* settings, QString cacheDirectory = {}, QObject* parent = nullptr);

    PlaceSettings* placeSettings() const { return m_placeSettings; }
    bool isEnabled() const;
    bool isOnline() const;
    void setOnline(bool online);
    /// A second, process-wide gate below the setting: rendered screenshots keep the network
    /// closed unless their settings turn the services on explicitly.
    void setAllowed(bool allowed);
    QString endpoint() const;
    QString tileUrl() const;
    static QByteArray userAgent();

    int timeoutMs() const { return m_timeoutMs; }
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }

    /// How a request ended: the body on success, otherwise why not (one line of text).
    struct Result {
        bool ok = false;
        QByteArray body;
        QString error;
    };
    /// Sends a GET for `url` and calls `done` once on this thread, unless the returned reply
    /// is aborted first. `preferCache` answers from the disk cache even when the entry is
    /// stale (place names and coordinates change seldom). Returns null, and calls nothing,
    /// while the services are off or the URL is not http(s).
    QNetworkReply* get(const QUrl& url, bool preferCache, std::function<void(const Result&)> done);

    /// Stops a reply of `get` without calling its callback.
    static void cancel(QNetworkReply* reply);

signals:
    void enabledChanged();
    void tileUrlChanged();

private:
    void keep(QNetworkReply* reply, const QByteArray& body);

    PlaceSettings* m_placeSettings;
    QNetworkAccessManager m_manager;
    int m_timeoutMs = 10000;
    bool m_allowed = true;
};
