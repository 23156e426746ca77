/*
 * Sends GET requests for the place services and reports each one through a single callback. It
 * reads its switches from PlaceSettings and allows a request only when both the stored online
 * setting and `allowed` are on. All requests share one QNetworkAccessManager with a disk cache. A
 * redirect must keep the same scheme, host and port, and a reply marked by `cancel` or by a
 * refused redirect finishes without a callback. A successful network answer that asked to prefer
 * the cache is stored for a week by `keep`.
 */
#include "places/online/PlaceNetwork.h"

#include "places/PlaceLog.h"
#include "settings/PlaceSettings.h"
#include "settings/Settings.h"

#include <QDateTime>
#include <QDir>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>

namespace {
// Set on a reply that was cancelled (or refused a redirect), so its callback stays silent.
constexpr const char* kSilenced = "quilloraSilenced";
} // namespace

PlaceNetwork::PlaceNetwork(Settings* settings, QString cacheDirectory, QObject* parent)
    : QObject(parent)
    , m_placeSettings(new PlaceSettings(settings->suite(), this))
{
    // An empty directory means a fixed subfolder of the user's generic cache location.
    if (cacheDirectory.isEmpty())
        cacheDirectory = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
            + QStringLiteral("/quillora/places");
    // The manager takes ownership of the cache, which is capped at 64 MiB.
    auto* cache = new QNetworkDiskCache(&m_manager);
    cache->setCacheDirectory(cacheDirectory);
    cache->setMaximumCacheSize(64 * 1024 * 1024);
    m_manager.setCache(cache);
    // Redirects are checked one by one in `get`.
    m_manager.setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
    connect(m_placeSettings, &PlaceSettings::onlinePlaceServicesChanged, this, &PlaceNetwork::enabledChanged);
    connect(m_placeSettings, &PlaceSettings::mapTileUrlChanged, this, &PlaceNetwork::tileUrlChanged);
}

// Enabled needs both the user's stored setting and the `allowed` flag, which is held only in
// memory.
bool PlaceNetwork::isEnabled() const { return m_allowed && isOnline(); }
bool PlaceNetwork::isOnline() const { return m_placeSettings->onlinePlaceServices(); }
void PlaceNetwork::setOnline(bool online) { m_placeSettings->setOnlinePlaceServices(online); }

void PlaceNetwork::setAllowed(bool allowed)
{
    if (m_allowed == allowed)
        return;
    m_allowed = allowed;
    emit enabledChanged();
}
QString PlaceNetwork::endpoint() const { return m_placeSettings->placeSearchEndpoint(); }
QString PlaceNetwork::tileUrl() const { return m_placeSettings->mapTileUrl(); }

QByteArray PlaceNetwork::userAgent()
{
    // The version comes from a build macro joined at compile time.
    return QByteArrayLiteral("Quillora/" QUILLORA_VERSION " (personal calendar)");
}

QNetworkReply* PlaceNetwork::get(const QUrl& url, bool preferCache, std::function<void(const Result&)> done)
{
    // When disabled, `get` returns null and never calls back, so callers must read null as
    // "nothing sent".
    if (!isEnabled())
        return nullptr;
    const QString scheme = url.scheme();
    // Only http or https URLs with a host are sent; anything else is logged and dropped.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty()) {
        writePlaceLine(QStringLiteral("Place service: not an http(s) address: ") + url.toString());
        return nullptr;
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    // The transfer timeout bounds the time without data; when it expires, the reply finishes with
    // OperationCanceledError.
    request.setTransferTimeout(m_timeoutMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
        preferCache ? QNetworkRequest::PreferCache : QNetworkRequest::PreferNetwork);
    QNetworkReply* reply = m_manager.get(request);

    connect(reply, &QNetworkReply::redirected, reply, [reply, url](const QUrl& target) {
        const QUrl next = url.resolved(target);
        // A redirect continues only to the same scheme, host and port; `resolved` turns a relative
        // target into an absolute one first. For example, http to https on the same host is
        // refused.
        if (next.host() == url.host() && next.scheme() == url.scheme() && next.port() == url.port()) {
            emit reply->redirectAllowed();
            return;
        }
        writePlaceLine(QStringLiteral("Place service: refused a redirect from %1 to %2")
                           .arg(url.toString(QUrl::RemoveQuery), next.toString(QUrl::RemoveQuery)));
        // Marked before aborting, so `finished` does not also report a failure; the log line is
        // the only trace of the request.
        reply->setProperty(kSilenced, true);
        reply->abort();
    });
    connect(reply, &QNetworkReply::finished, reply, [this, reply, url, preferCache, done = std::move(done)] {
        // Deferred deletion lets the reply still be read below, and every finished reply is freed,
        // whether silenced or not.
        reply->deleteLater();
        if (reply->property(kSilenced).toBool())
            return;
        Result result;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A timeout surfaces as cancellation; the caller's own `cancel` never gets here because it
        // silences the reply first.
        if (reply->error() == QNetworkReply::OperationCanceledError) {
            result.error = QStringLiteral("no answer in time");
        } else if (reply->error() != QNetworkReply::NoError) {
            result.error = reply->errorString();
        } else if (status >= 300) {
            result.error = QStringLiteral("HTTP status %1").arg(status);
        } else {
            result.ok = true;
            result.body = reply->readAll();
            // Only fresh network answers are kept; an answer read from the cache is not stored
            // again.
            if (preferCache && !reply->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool())
                keep(reply, result.body);
        }
        done(result);
    });
    return reply;
}

void PlaceNetwork::keep(QNetworkReply* reply, const QByteArray& body)
{
    // Place services often send no caching headers, and Qt then keeps nothing; a looked-up
    // place is kept for a week all the same.
    QAbstractNetworkCache* cache = m_manager.cache();
    if (!cache)
        return;
    // If Qt already cached the answer from its headers, only a missing expiry is added.
    QNetworkCacheMetaData meta = cache->metaData(reply->url());
    if (meta.isValid() && meta.saveToDisk()) {
        // Kept without a date of expiry, an entry would count as stale at once.
        if (!meta.expirationDate().isValid()) {
            meta.setExpirationDate(QDateTime::currentDateTimeUtc().addDays(7));
            cache->updateMetaData(meta);
        }
        return;
    }
    // Otherwise an entry is written by hand, with the reply's headers and marked 200 OK, so that
    // later PreferCache loads can serve it.
    meta = QNetworkCacheMetaData();
    meta.setUrl(reply->url());
    meta.setSaveToDisk(true);
    meta.setExpirationDate(QDateTime::currentDateTimeUtc().addDays(7));
    meta.setRawHeaders(reply->rawHeaderPairs());
    meta.setAttributes({ { QNetworkRequest::HttpStatusCodeAttribute, 200 },
        { QNetworkRequest::HttpReasonPhraseAttribute, QByteArrayLiteral("OK") } });
    // `prepare` returns null when the cache declines the entry, and then nothing is kept.
    if (QIODevice* device = cache->prepare(meta)) {
        device->write(body);
        cache->insert(device);
    }
}

void PlaceNetwork::cancel(QNetworkReply* reply)
{
    // Null, meaning no request was made or the reply is already deleted, is ignored.
    if (!reply)
        return;
    // Marked first, so the `finished` that the abort triggers runs no callback.
    reply->setProperty(kSilenced, true);
    reply->abort();
}
