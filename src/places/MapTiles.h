#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>

/// Web Mercator arithmetic of the raster tile maps (256-pixel tiles, zoom 0 = one tile).
namespace MapTiles {

constexpr int kTileSize = 256;
constexpr int kMaxZoom = 19;

/// The pixel of a coordinate in the whole map at `zoom`.
QPointF project(double latitude, double longitude, int zoom);

/// The largest zoom at which a region `span` degrees wide and high around `latitude` fits
/// into `size` pixels.
int zoomForSpan(double latitude, double span, QSizeF size);

/// The tile URL: `{z}`, `{x}` and `{y}` of `pattern` replaced.
QString tileUrl(const QString& pattern, int zoom, int x, int y);

} // namespace MapTiles
