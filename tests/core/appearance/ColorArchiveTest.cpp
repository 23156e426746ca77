/*
 * Checks that ColorArchive turns an Rgba into bytes and back with every component unchanged, and
 * that it returns its Error alternative for bytes or colours it cannot handle.
 */
#include "util/ColorArchive.h"

#include <gtest/gtest.h>

TEST(ColorArchive, RoundTripKeepsEveryComponentExactly)
{
    for (const Rgba c : {Rgba::fromBytes(199, 228, 211), Rgba{0.1, 0.2, 0.3, 0.4}, Rgba{1.0 / 3, 0, 1, 1}}) {
        const auto bytes = std::get<QByteArray>(ColorArchive::archiveColor(c));
        EXPECT_EQ(std::get<Rgba>(ColorArchive::unarchiveColor(bytes)), c) << bytes.constData();
    }
}

TEST(ColorArchive, RejectsWhatIsNotAColour)
{
    // Empty input, too few numbers, a wrong tag, a non-number, a component above 1 and NaN each
    // fail to unarchive.
    for (const QByteArray bad : {QByteArray(), QByteArray("srgb 1 1 1"), QByteArray("rgb 1 1 1 1"),
             QByteArray("srgb 1 1 x 1"), QByteArray("srgb 1 1 2 1"), QByteArray("srgb nan 0 0 1")}) {
        EXPECT_TRUE(std::holds_alternative<ColorArchive::Error>(ColorArchive::unarchiveColor(bad))) << bad.constData();
    }
    EXPECT_TRUE(std::holds_alternative<ColorArchive::Error>(ColorArchive::archiveColor(Rgba{2, 0, 0, 1})));
}
