#include "appearance/MultiplyBlend.h"

#include <gtest/gtest.h>

namespace {

struct Pixel {
    double r, g, b;
};

// Source-over of a straight-alpha pixel onto an opaque page colour.
Pixel over(uint8_t r, uint8_t g, uint8_t b, uint8_t a, Pixel page)
{
    const double al = a / 255.0;
    return {page.r * (1 - al) + r / 255.0 * al, page.g * (1 - al) + g / 255.0 * al, page.b * (1 - al) + b / 255.0 * al};
}

Pixel multiplied(uint8_t r, uint8_t g, uint8_t b, uint8_t a, Pixel page)
{
    const double al = a / 255.0;
    return {page.r * (1 - al * (1 - r / 255.0)), page.g * (1 - al * (1 - g / 255.0)),
            page.b * (1 - al * (1 - b / 255.0))};
}

TEST(MultiplyBlend, SourceOverReplacementMatchesMultiplyingOnPaperAndStaysCloseOnDarkPages)
{
    // The spine shadow's brown at a few strengths, and a neutral grey.
    struct Source {
        uint8_t r, g, b, a;
    } const sources[] = {{0x3a, 0x33, 0x2c, 110}, {0x3a, 0x33, 0x2c, 10}, {0x3a, 0x33, 0x2c, 255}, {128, 128, 128, 200}};
    const Pixel pages[] = {{1, 1, 1}, {0.96, 0.94, 0.9}, {0.5, 0.5, 0.5}, {0.13, 0.14, 0.16}, {0, 0, 0}};
    for (const Source& s : sources) {
        uint8_t r = s.r, g = s.g, b = s.b, a = s.a;
        multiplyAsSourceOver(r, g, b, a);
        for (const Pixel& page : pages) {
            const Pixel want = multiplied(s.r, s.g, s.b, s.a, page);
            const Pixel got = over(r, g, b, a, page);
            // 8-bit rounding of the replacement plus the colour error bounded by a·(max s − min s).
            const double bound = 2.5 / 255 + s.a / 255.0 * (s.r - s.b) / 255.0;
            EXPECT_NEAR(got.r, want.r, bound) << int(s.a) << " on " << page.r;
            EXPECT_NEAR(got.g, want.g, bound) << int(s.a) << " on " << page.r;
            EXPECT_NEAR(got.b, want.b, bound) << int(s.a) << " on " << page.r;
            // A shadow never lightens a dark page noticeably (plain blending of this brown would).
            EXPECT_LE(got.r, page.r + bound);
        }
    }
}

TEST(MultiplyBlend, WhiteAndTransparentPixelsLeaveThePageAlone)
{
    uint8_t r = 255, g = 255, b = 255, a = 200;
    multiplyAsSourceOver(r, g, b, a);
    EXPECT_EQ(a, 0);
    r = 0x3a, g = 0x33, b = 0x2c, a = 0;
    multiplyAsSourceOver(r, g, b, a);
    EXPECT_EQ(a, 0);
}

} // namespace
