/*
 * Sizes a theme's header picture. The width is the container less its paddings, capped at
 * maxWidth; the height follows from the aspect ratio; the frame adds the paddings back.
 */
#include "pages/HeaderImageLayout.h"

#include <algorithm>

double headerImageWidth(double containerWidth, const HeaderImage& placement)
{
    // With container 375, paddings of 16 each and maxWidth 300, the width is min(343, 300) = 300.
    // A negative or NaN result becomes 0.
    const double w = std::min(containerWidth - placement.paddingLeft - placement.paddingRight, placement.maxWidth);
    return w > 0 ? w : 0;
}

HeaderImageFrame headerImageFrame(double containerWidth, const HeaderImage& placement, double pictureAspectRatio)
{
    HeaderImageFrame f;
    f.pictureWidth = headerImageWidth(containerWidth, placement);
    f.pictureHeight = pictureAspectRatio > 0 ? f.pictureWidth / pictureAspectRatio : 0;
    f.pictureLeading = placement.paddingLeft;
    f.pictureTop = placement.offsetY;
    // Negative paddings can push the sum below zero, hence the clamp.
    f.width = std::max(0.0, placement.paddingLeft + f.pictureWidth + placement.paddingRight);
    f.height = std::max(0.0, f.pictureHeight + placement.paddingBottom);
    return f;
}
