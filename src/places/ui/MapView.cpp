/*
 * Draws a tile map. `visibleTiles` derives the zoom, the item's top-left map pixel and the
 * covering tile range from the coordinate, `kSpan`, the item size and the drag offset `m_pan`.
 * `requestVisibleTiles` fetches missing tiles through `PlaceNetwork`. `paint` draws the tiles that
 * have arrived over a flat background, then the pin, the title and the attribution. Every change
 * of view goes through `viewMoved`, which repaints at once and defers requests to a zero-interval
 * single-shot timer, so several changes in one event-loop turn cause one round of requests. Loaded
 * images, failed keys and in-flight replies are each kept by the same "z/x/y" key.
 */
#include "MapView.h"

#include "places/MapTiles.h"
#include "places/PlaceLog.h"
#include "places/online/PlaceNetwork.h"

#include <QMouseEvent>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {
// Callers pass the already wrapped column, so a tile seen on both sides of the date line has one
// entry.
QString keyOf(int z, int x, int y) { return QStringLiteral("%1/%2/%3").arg(z).arg(x).arg(y); }
// Tiles kept in memory; the disk cache holds the rest.
constexpr int kMemoryTiles = 96;
} // namespace

MapView::MapView(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // Zero interval and single-shot: repeated `start` calls in one turn collapse into one request
    // round after the current events are handled.
    m_requestTimer.setSingleShot(true);
    m_requestTimer.setInterval(0);
    connect(&m_requestTimer, &QTimer::timeout, this, &MapView::requestVisibleTiles);
}

// Stops callbacks that capture `this` from running after the item is gone.
MapView::~MapView() { cancelAll(); }

void MapView::setNetwork(PlaceNetwork* network)
{
    if (m_network == network)
        return;
    if (m_network)
        disconnect(m_network, nullptr, this, nullptr);
    // Old replies are stopped and their keys leave `m_pending`, so the new network asks for those
    // tiles again.
    cancelAll();
    m_network = network;
    if (m_network) {
        // A new URL pattern means another tile source. Loaded and failed tiles are cleared so
        // every visible tile is asked for again.
        connect(m_network, &PlaceNetwork::tileUrlChanged, this, [this] {
            cancelAll();
            m_tiles.clear();
            m_failed.clear();
            viewMoved();
        });
        // Switching the services on triggers a request round; while they are off,
        // `requestVisibleTiles` returns early.
        connect(m_network, &PlaceNetwork::enabledChanged, this, &MapView::viewMoved);
    }
    emit networkChanged();
    viewMoved();
}

void MapView::setLatitude(double v)
{
    // Rejects NaN, infinity, out-of-range values and repeats. A new coordinate clears `m_pan`, so
    // the map centres on it again.
    if (!std::isfinite(v) || std::abs(v) > 90 || v == m_latitude)
        return;
    m_latitude = v;
    m_pan = {};
    emit coordinateChanged();
    viewMoved();
}

void MapView::setLongitude(double v)
{
    if (!std::isfinite(v) || std::abs(v) > 180 || v == m_longitude)
        return;
    m_longitude = v;
    m_pan = {};
    emit coordinateChanged();
    viewMoved();
}

void MapView::setTitle(const QString& v)
{
    if (m_title == v)
        return;
    m_title = v;
    emit titleChanged();
    update();
}

void MapView::setScrollEnabled(bool v)
{
    if (m_scrollEnabled == v)
        return;
    m_scrollEnabled = v;
    // With no button accepted, presses fall through to the items beneath.
    setAcceptedMouseButtons(v ? Qt::LeftButton : Qt::NoButton);
    emit isScrollEnabledChanged();
}

void MapView::setCornerRadius(double v)
{
    if (m_cornerRadius == v)
        return;
    m_cornerRadius = v;
    emit cornerRadiusChanged();
    update();
}

int MapView::zoom() const { return MapTiles::zoomForSpan(m_latitude, kSpan, size()); }

MapView::TileRange MapView::visibleTiles() const
{
    const int z = zoom();
    const QPointF centre = MapTiles::project(m_latitude, m_longitude, z) - m_pan;
    const QPointF origin = centre - QPointF(width() / 2, height() / 2);
    // Index of the last tile row; at zoom 3 there are 8 rows, so `last` is 7.
    const int last = (1 << z) - 1;
    // `floor` rather than truncation: a pixel at -10 gives tile -1, not 0.
    const auto tile = [](double px) { return int(std::floor(px / MapTiles::kTileSize)); };
    // Rows are clamped, since the map does not repeat north or south. Columns stay unclamped and
    // are wrapped where used, so the map repeats east and west.
    return { z, tile(origin.x()), std::max(0, tile(origin.y())), tile(origin.x() + width() - 1),
        std::min(last, tile(origin.y() + height() - 1)), origin };
}

void MapView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Only a size change alters which tiles are in view.
    if (newGeometry.size() != oldGeometry.size())
        viewMoved();
}

void MapView::viewMoved()
{
    emit viewChanged();
    update();
    m_requestTimer.start();
}

void MapView::cancelAll()
{
    for (const QPointer<QNetworkReply>& r : std::as_const(m_pending))
        PlaceNetwork::cancel(r);
    m_pending.clear();
}

void MapView::requestVisibleTiles()
{
    // Nothing is asked while the services are off or the item has no area.
    if (!m_network || !m_network->isEnabled() || width() <= 0 || height() <= 0)
        return;
    const TileRange r = visibleTiles();
    const int count = 1 << r.zoom;
    for (int ty = r.top; ty <= r.bottom; ++ty) {
        for (int tx = r.left; tx <= r.right; ++tx) {
            // Wraps the column into 0..count-1: with count 8, column -1 gives 7 and column 9 gives
            // 1.
            const int x = ((tx % count) + count) % count;
            const QString key = keyOf(r.zoom, x, ty);
            // Each key is asked for at most once. Failed keys stay failed until the tile URL
            // changes.
            if (m_tiles.contains(key) || m_failed.contains(key) || m_pending.contains(key))
                continue;
            const QUrl url(MapTiles::tileUrl(m_network->tileUrl(), r.zoom, x, ty));
            QNetworkReply* reply = m_network->get(url, false, [this, key](const PlaceNetwork::Result& result) {
                m_pending.remove(key);
                QImage image;
                // Both a network failure and a body that does not decode as an image mark the key
                // failed, so it is not asked for again.
                if (!result.ok || !image.loadFromData(result.body)) {
                    m_failed.insert(key);
                    writePlaceLine(QStringLiteral("Map tile %1 failed: %2")
                                       .arg(key, result.ok ? QStringLiteral("not an image") : result.error));
                    return;
                }
                // When the limit is reached, the whole in-memory set is dropped rather than one
                // tile.
                if (m_tiles.size() >= kMemoryTiles)
                    m_tiles.clear();
                m_tiles.insert(key, image);
                update();
            });
            if (!reply) {
                m_failed.insert(key); // not an http(s) pattern: asking again would not help
                continue;
            }
            m_pending.insert(key, reply);
        }
    }
}

void MapView::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // The clip is set before any drawing, so the tiles, pin and labels all stay inside the rounded
    // corners.
    if (m_cornerRadius > 0) {
        QPainterPath clip;
        clip.addRoundedRect(boundingRect(), m_cornerRadius, m_cornerRadius);
        painter->setClipPath(clip);
    }
    painter->fillRect(boundingRect(), QColor(0xe9, 0xe5, 0xdc));

    const TileRange r = visibleTiles();
    const int count = 1 << r.zoom;
    int drawn = 0;
    for (int ty = r.top; ty <= r.bottom; ++ty) {
        for (int tx = r.left; tx <= r.right; ++tx) {
            const auto it = m_tiles.constFind(keyOf(r.zoom, ((tx % count) + count) % count, ty));
            if (it == m_tiles.constEnd())
                continue;
            // Uses the unwrapped column, so a wrapped copy is drawn at its own place beside the
            // original.
            const QPointF at = QPointF(tx, ty) * MapTiles::kTileSize - r.origin;
            painter->drawImage(QRectF(at, QSizeF(MapTiles::kTileSize, MapTiles::kTileSize)), *it);
            ++drawn;
        }
    }

    // The pin: a red head on a short needle whose point is the coordinate.
    const QPointF point = MapTiles::project(m_latitude, m_longitude, r.zoom) - r.origin;
    painter->setPen(QPen(QColor(0x5a, 0x10, 0x10), 2));
    // The needle runs 14 px up from the point. The head, radius 8, is centred 20 px up, so it
    // spans 12 to 28 px and overlaps the needle's top by 2 px.
    painter->drawLine(point, point - QPointF(0, 14));
    painter->setPen(QPen(Qt::white, 2));
    painter->setBrush(QColor(0xe0, 0x30, 0x30));
    painter->drawEllipse(point - QPointF(0, 20), 8, 8);
    if (!m_title.isEmpty()) {
        QFont font(QStringLiteral("Noto Sans"));
        font.setPixelSize(12);
        font.setBold(true);
        painter->setFont(font);
        // Elided to leave 10 px on each side, with at least 40 px even in a tiny item.
        const QString text = QFontMetricsF(font).elidedText(m_title, Qt::ElideRight, std::max(40.0, width() - 20));
        QRectF box = QFontMetricsF(font).boundingRect(text).adjusted(-4, -2, 4, 2);
        // The label sits centred 14 px below the point, clear of the pin.
        box.moveCenter(point + QPointF(0, 14));
        QPainterPath halo;
        halo.addRoundedRect(box, 4, 4);
        painter->fillPath(halo, QColor(255, 255, 255, 200));
        painter->setPen(QColor(0x20, 0x20, 0x20));
        painter->drawText(box, Qt::AlignCenter, text);
    }

    // The attribution the map data's licence asks for.
    QFont small(QStringLiteral("Noto Sans"));
    small.setPixelSize(10);
    painter->setFont(small);
    const QString attribution = QStringLiteral("© OpenStreetMap contributors");
    QRectF box = QFontMetricsF(small).boundingRect(attribution).adjusted(-4, -1, 4, 1);
    // Kept off the rounded corner: inset from the right edge by half the radius, and by at least 2
    // px.
    box.moveBottomRight(boundingRect().bottomRight() - QPointF(std::max(2.0, m_cornerRadius / 2), 2));
    painter->fillRect(box, QColor(255, 255, 255, 190));
    painter->setPen(QColor(0x33, 0x33, 0x33));
    painter->drawText(box, Qt::AlignCenter, attribution);

    if (drawn != m_tilesDrawn) {
        m_tilesDrawn = drawn;
        // Queued, so QML handlers of the signal run after painting rather than inside `paint`.
        QMetaObject::invokeMethod(this, &MapView::tilesDrawnChanged, Qt::QueuedConnection);
    }
}

void MapView::mousePressEvent(QMouseEvent* event)
{
    if (!m_scrollEnabled) {
        // Ignored, so the press reaches the items beneath.
        event->ignore();
        return;
    }
    m_dragFrom = event->position();
    event->accept();
}

void MapView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_scrollEnabled)
        return;
    // Deltas accumulate in `m_pan`, which `visibleTiles` subtracts from the centre. Dragging 30 px
    // right moves the centre 30 px left, so the map follows the pointer.
    m_pan += event->position() - m_dragFrom;
    m_dragFrom = event->position();
    viewMoved();
}

void MapView::mouseReleaseEvent(QMouseEvent* event)
{
    // Release is claimed only when dragging is on, matching the press.
    if (m_scrollEnabled)
        event->accept();
}
