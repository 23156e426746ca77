#include "pages/PageBackgroundLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(PageBackgroundLayout, PictureFillsThePageAndKeepsItsSpineSideOrTopVisible)
{
    // A phone page 390 × 700 with a bottom inset of 34: the box is 390 × 784 (ratio ≈ 0.497).
    const QSizeF phone(390, 700);
    struct Case {
        const char* name;
        double aspectRatio;
        bool left;
        bool alignTop;
        QRectF expected;
    } const cases[] = {
        // 1366 × 2048 pictures (ratio 0.667) are wider than the box: full height, 522.9 wide.
        {"wide picture, left page: right edge at the spine", 1366.0 / 2048, true, false,
         QRectF(390 - 784 * 1366.0 / 2048, 0, 784 * 1366.0 / 2048, 784)},
        {"wide picture, right page: left edge at the spine", 1366.0 / 2048, false, false,
         QRectF(0, 0, 784 * 1366.0 / 2048, 784)},
        {"wide picture, top alignment changes nothing", 1366.0 / 2048, false, true,
         QRectF(0, 0, 784 * 1366.0 / 2048, 784)},
        // A tall picture (ratio 0.4) is as wide as the page and 975 high.
        {"tall picture, centred vertically", 0.4, true, false, QRectF(0, (784 - 975) / 2.0, 390, 975)},
        {"tall picture, top alignment keeps its top", 0.4, true, true, QRectF(0, 0, 390, 975)},
        {"tall picture, right page, top alignment", 0.4, false, true, QRectF(0, 0, 390, 975)},
        {"exactly the box's shape", 390.0 / 784, true, false, QRectF(0, 0, 390, 784)},
    };
    for (const Case& c : cases) {
        const QRectF r = pageBackgroundPictureRect(phone, 34, c.aspectRatio, c.left, c.alignTop);
        EXPECT_NEAR(r.x(), c.expected.x(), 1e-9) << c.name;
        EXPECT_NEAR(r.y(), c.expected.y(), 1e-9) << c.name;
        EXPECT_NEAR(r.width(), c.expected.width(), 1e-9) << c.name;
        EXPECT_NEAR(r.height(), c.expected.height(), 1e-9) << c.name;
    }
}

TEST(PageBackgroundLayout, TabletSpreadPageAndDegenerateInputs)
{
    // A tablet page 683 × 974, no inset: box 683 × 1024 (ratio 0.667), the same as the
    // pictures, so they fit without a shift.
    const QRectF exact = pageBackgroundPictureRect(QSizeF(683, 974), 0, 683.0 / 1024, true, false);
    EXPECT_NEAR(exact.x(), 0, 1e-9);
    EXPECT_NEAR(exact.y(), 0, 1e-9);
    EXPECT_NEAR(exact.width(), 683, 1e-9);
    EXPECT_NEAR(exact.height(), 1024, 1e-9);

    // An unknown ratio fills the box as it is; an empty page gives an empty picture.
    EXPECT_EQ(pageBackgroundPictureRect(QSizeF(100, 200), 10, 0, true, false), QRectF(0, 0, 100, 260));
    EXPECT_EQ(pageBackgroundPictureRect(QSizeF(0, 0), 0, 0.5, false, false).width(), 0);
}

} // namespace
