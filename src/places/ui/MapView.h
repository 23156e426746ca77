#pragma once

#include "places/online/PlaceNetwork.h"

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QSet>
#include <QTimer>
#include <QNetworkReply>
#include <QtQml/qqmlregistration.h>

/// A map of raster tiles ("mapTileUrl") centred on a coordinate with a span of 0.02 degrees,
/// a pin with `title` at the coordinate and the data's attribution. Only the tiles in view
/// are asked for, one request each, through the place services' network door (its
/// User-Agent and disk cache). With `isScrollEnabled` a drag pans the map; without, presses
/// pass through to the items beneath (a tap handler of the caller, say).
class MapView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PlaceNetwork* network READ network WRITE setNetwork NOTIFY networkChanged)
    Q_PROPERTY(double latitude READ latitude WRITE setLatitude NOTIFY coordinateChanged)
    Q_PROPERTY(double longitude READ longitude WRITE setLongitude NOTIFY coordinateChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(bool isScrollEnabled READ isScrollEnabled WRITE setScrollEnabled NOTIFY isScrollEnabledChanged)
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY cornerRadiusChanged)
    Q_PROPERTY(int zoom READ zoom NOTIFY viewChanged)
    Q_PROPERTY(int tilesDrawn READ tilesDrawn NOTIFY tilesDrawnChanged)
public:
    static constexpr double kSpan = 0.02;

    explicit MapView(QQuickItem* parent = nullptr);
    ~MapView() override;

    PlaceNetwork* network() const { return m_network; }
    void setNetwork(PlaceNetwork* network);
    double latitude() const { return m_latitude; }
    void setLatitude(double v);
    double longitude() const { return m_longitude; }
    void setLongitude(double v);
    QString title() const { return m_title; }
    void setTitle(const QString& v);
    bool isScrollEnabled() const { return m_scrollEnabled; }
    void setScrollEnabled(bool v);
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double v);
    int zoom() const;
    int tilesDrawn() const { return m_tilesDrawn; }

    void paint(QPainter* painter) override;

signals:
    void networkChanged();
    void coordinateChanged();
    void titleChanged();
    void isScrollEnabledChanged();
    void cornerRadiusChanged();
    void viewChanged();
    void tilesDrawnChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct TileRange {
        int zoom, left, top, right, bottom;
        QPointF origin; ///< the map pixel at the item's top-left corner
    };
    TileRange visibleTiles() const;
    void viewMoved();
    void requestVisibleTiles();
    void cancelAll();

    QPointer<PlaceNetwork> m_network;
    double m_latitude = 0;
    double m_longitude = 0;
    QString m_title;
    bool m_scrollEnabled = false;
    double m_cornerRadius = 0;
    QPointF m_pan;
    QPointF m_dragFrom;
    QHash<QString, QImage> m_tiles;
    QSet<QString> m_failed;
    QHash<QString, QPointer<QNetworkReply>> m_pending;
    QTimer m_requestTimer;
    int m_tilesDrawn = 0;
};
