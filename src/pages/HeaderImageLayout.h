#pragma once

#include "appearance/ThemeData.h"

/// Where a theme's header picture goes inside the view that shows it, in layout points. The
/// view's leading edge is x = 0; a negative `pictureLeading` makes the picture reach past it.
struct HeaderImageFrame {
    double pictureWidth = 0;
    double pictureHeight = 0;
    /// Distance from the view's leading edge to the picture's leading edge (the leading padding).
    double pictureLeading = 0;
    /// Vertical shift of the picture after layout (positive moves down).
    double pictureTop = 0;
    /// The size the view takes in its parent's layout: picture plus paddings, never negative.
    double width = 0;
    double height = 0;
};

/// The width the header picture is drawn at: `containerWidth` less both paddings, at most
/// `maxWidth`, and 0 when nothing is left.
double headerImageWidth(double containerWidth, const HeaderImage& placement);

/// The header picture's frame for a container width and the picture's width-to-height ratio
/// (the picture is scaled to that width with its ratio kept; a ratio of 0 or less gives no height).
HeaderImageFrame headerImageFrame(double containerWidth, const HeaderImage& placement, double pictureAspectRatio);
