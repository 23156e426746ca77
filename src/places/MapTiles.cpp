#include "places/MapTiles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

QPointF MapTiles::project(double latitude, double longitude, int zoom)
{
    const double world = kTileSize * std::ldexp(1.0, zoom);
    // Mercator is undefined at the poles; the tile maps stop at about ±85.05°.
    const double lat = std::clamp(latitude, -85.0511, 85.0511) * std::numbers::pi / 180;
    const double x = (longitude + 180) / 360 * world;
    const double y = (1 - std::log(std::tan(lat) + 1 / std::cos(lat)) / std::numbers::pi) / 2 * world;
    return { x, y };
}

int MapTiles::zoomForSpan(double latitude, double span, QSizeF size)
{
    if (span <= 0 || size.width() <= 0 || size.height() <= 0)
        return 0;
    const double cosLat = std::max(std::cos(std::clamp(latitude, -85.0, 85.0) * std::numbers::pi / 180), 0.01);
    // Pixels of the whole map's width for which `span` degrees fill the width, and the height.
    const double worldForWidth = size.width() * 360 / span;
    const double worldForHeight = size.height() * 360 * cosLat / span;
    const double zoom = std::log2(std::min(worldForWidth, worldForHeight) / kTileSize);
    return std::clamp(int(std::floor(zoom)), 0, kMaxZoom);
}

QString MapTiles::tileUrl(const QString& pattern, int zoom, int x, int y)
{
    QString url = pattern;
    url.replace(QLatin1String("{z}"), QString::number(zoom));
    url.replace(QLatin1String("{x}"), QString::number(x));
    url.replace(QLatin1String("{y}"), QString::number(y));
    return url;
}
