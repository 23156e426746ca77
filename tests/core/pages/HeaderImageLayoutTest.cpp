#include "appearance/ThemeManager.h"
#include "pages/HeaderImageLayout.h"

#include <gtest/gtest.h>

namespace {

HeaderImage placement(double left, double right, double bottom, double maxWidth, double offsetY = 0)
{
    HeaderImage h;
    h.paddingLeft = left;
    h.paddingRight = right;
    h.paddingBottom = bottom;
    h.maxWidth = maxWidth;
    h.offsetY = offsetY;
    return h;
}

TEST(HeaderImageLayout, WidthIsTheContainerLessBothPaddingsAtMostTheLargestWidth)
{
    struct Case {
        double containerWidth;
        HeaderImage placement;
        double width;
    } const cases[] = {
        {300, placement(65, 42, 0, 120), 120},   // min(193, 120)
        {200, placement(65, 42, 0, 120), 93},    // the container is the limit
        {107, placement(65, 42, 0, 120), 0},     // nothing left
        {50, placement(65, 42, 0, 120), 0},      // container smaller than the paddings
        {0, placement(65, 42, 0, 120), 0},
        {300, placement(-490, 0, 0, 650), 650},  // lightHappyBird: min(790, 650)
        {100, placement(-490, 0, 0, 650), 590},  // min(590, 650)
        {0, placement(-490, 0, 0, 650), 490},
        {400, placement(-8, 30, 0, 130), 130},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(headerImageWidth(c.containerWidth, c.placement), c.width)
            << c.containerWidth << " with " << c.placement.paddingLeft << "/" << c.placement.paddingRight << "/"
            << c.placement.maxWidth;
}

TEST(HeaderImageLayout, FrameKeepsThePictureRatioAndLetsANegativePaddingReachPastTheLeadingEdge)
{
    // darkGrass: 65 / 42 / 0 / 120, moved up by 15; a picture three times as wide as high.
    const HeaderImage grass = *themeData(Theme::darkGrass).headerImage;
    const HeaderImageFrame g = headerImageFrame(300, grass, 3.0);
    EXPECT_DOUBLE_EQ(g.pictureWidth, 120);
    EXPECT_DOUBLE_EQ(g.pictureHeight, 40);
    EXPECT_DOUBLE_EQ(g.pictureLeading, 65);
    EXPECT_DOUBLE_EQ(g.pictureTop, -15);
    EXPECT_DOUBLE_EQ(g.width, 65 + 120 + 42);
    EXPECT_DOUBLE_EQ(g.height, 40);

    // lightHappyBird: −490 / 0 / 0 / 650: the picture starts 490 points before the view's
    // leading edge, and the view itself takes only what lies after it.
    const HeaderImage bird = *themeData(Theme::lightHappyBird).headerImage;
    const HeaderImageFrame b = headerImageFrame(300, bird, 650.0 / 166);
    EXPECT_DOUBLE_EQ(b.pictureWidth, 650);
    EXPECT_DOUBLE_EQ(b.pictureLeading, -490);
    EXPECT_DOUBLE_EQ(b.width, 160);
    EXPECT_DOUBLE_EQ(b.pictureHeight, 166);
    EXPECT_DOUBLE_EQ(b.pictureTop, 45);

    // hearts: a bottom padding adds to the height; a picture of unknown ratio has no height.
    const HeaderImage hearts = *themeData(Theme::lightHearts).headerImage;
    EXPECT_DOUBLE_EQ(headerImageFrame(300, hearts, 1.0).height, 50 + 5);
    EXPECT_DOUBLE_EQ(headerImageFrame(300, hearts, 0).height, 5);

    // No room at all: nothing drawn, and no negative size even with a negative padding.
    const HeaderImageFrame none = headerImageFrame(0, placement(-490, 0, 0, 0), 2.0);
    EXPECT_DOUBLE_EQ(none.pictureWidth, 0);
    EXPECT_DOUBLE_EQ(none.width, 0);
    EXPECT_DOUBLE_EQ(none.height, 0);
}

} // namespace
