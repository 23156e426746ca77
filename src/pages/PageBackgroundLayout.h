#pragma once

#include <QRectF>
#include <QSizeF>

/// Where a page's background picture lies, relative to the page's top-left corner (always
/// left to right, whatever the layout direction). The picture fills a box as wide as the page
/// and taller by the bottom safe-area inset plus 50 points, so it runs on under the tab bar,
/// with its width-to-height ratio kept. When it is wider than that box, it is shifted so its
/// spine side stays visible (left pages show their right edge, right pages their left edge);
/// when it is taller and the theme anchors day pages to the top, its top edge stays visible.
/// Otherwise the overflow is shared equally on both sides.
QRectF pageBackgroundPictureRect(QSizeF pageSize, double bottomSafeAreaInset, double aspectRatio, bool isLeftPage,
                                 bool alignTop);
