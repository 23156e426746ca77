#include "pages/PageBackgroundLayout.h"

#include <algorithm>

QRectF pageBackgroundPictureRect(QSizeF pageSize, double bottomSafeAreaInset, double aspectRatio, bool isLeftPage,
                                 bool alignTop)
{
    const double w = pageSize.width();
    const double h = pageSize.height() + bottomSafeAreaInset + 50;
    if (w <= 0 || h <= 0 || !(aspectRatio > 0))
        return QRectF(0, 0, std::max(0.0, w), std::max(0.0, h));
    if (aspectRatio > w / h) {
        // Wider than the box: full height, the overflow cut from the outer edge.
        const double pictureWidth = h * aspectRatio;
        return QRectF(isLeftPage ? w - pictureWidth : 0, 0, pictureWidth, h);
    }
    // Taller than the box (or exactly its shape): full width, centred or anchored to the top.
    const double pictureHeight = w / aspectRatio;
    return QRectF(0, alignTop ? 0 : (h - pictureHeight) / 2, w, pictureHeight);
}
