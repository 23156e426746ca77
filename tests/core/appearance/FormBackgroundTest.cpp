/*
 * Checks which colour the form background takes for each kind of theme, and the helpers that list
 * themes by mode, size the theme grid and name each theme. Colours are compared after resolving
 * them for both the light and the dark appearance, with a tolerance of 1e-6 per channel.
 */
#include "appearance/FormBackground.h"
#include "appearance/Theme.h"
#include "appearance/ThemeManager.h"

#include <QSet>
#include <gtest/gtest.h>

TEST(FormBackground, FollowsTheModeAndColoursOfTheTheme)
{
    CustomColors custom;
    custom.background = Rgba::fromBytes(10, 20, 30);
    // The dark and light image themes get black at 30% opacity. The plain themes get the grouped
    // background, a fixed near-white, or the custom background colour.
    const Rgba blackThird = StandardColors::black.withOpacity(0.3);
    struct Row {
        Theme theme;
        ThemeColor expected;
    };
    const Row rows[] = {
        {Theme::darkSpace, ThemeColor::fixed(blackThird)},
        {Theme::lightLeopard, ThemeColor::fixed(blackThird)},
        {Theme::dynamicDefault, groupedBackground},
        {Theme::lightPage, ThemeColor::fixed(Rgba::fromBytes(248, 248, 249))},
        {Theme::customColor, ThemeColor::fixed(custom.background)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(themeRawValue(row.theme).toStdString());
        const ThemeColor c = formBackgroundColor(themeData(row.theme), custom);
        // Both appearances are resolved, so a fixed colour must give the same value in light and
        // dark mode.
        for (Appearance a : {Appearance::light, Appearance::dark}) {
            const Rgba got = c.resolved(a);
            const Rgba want = row.expected.resolved(a);
            EXPECT_NEAR(got.r, want.r, 1e-6);
            EXPECT_NEAR(got.g, want.g, 1e-6);
            EXPECT_NEAR(got.b, want.b, 1e-6);
            EXPECT_NEAR(got.a, want.a, 1e-6);
        }
    }
    // Undecodable custom colours arrive as black.
    EXPECT_EQ(formBackgroundColor(themeData(Theme::customColor), CustomColors{}).light, StandardColors::black);
}

TEST(ThemeSelection, SectionsGridsAndNames)
{
    EXPECT_EQ(themesOfMode(ThemeMode::plain),
        (QStringList{QStringLiteral("dynamicDefault"), QStringLiteral("lightPage"), QStringLiteral("customColor")}));
    const QStringList light = themesOfMode(ThemeMode::light);
    const QStringList dark = themesOfMode(ThemeMode::dark);
    ASSERT_EQ(light.size(), 15);
    ASSERT_EQ(dark.size(), 15);
    EXPECT_EQ(light.front(), QStringLiteral("lightLeopard"));
    EXPECT_EQ(light.back(), QStringLiteral("lightTexture2"));
    EXPECT_EQ(dark.front(), QStringLiteral("darkGrass"));
    EXPECT_EQ(dark.back(), QStringLiteral("darkXmas"));

    // Columns of at least 160 points, never fewer than one.
    const std::pair<double, int> widths[] = {{0, 1}, {159, 1}, {319, 1}, {320, 2}, {479.9, 2}, {480, 3}, {568, 3}};
    // The column count is the width divided by 160, rounded down, with a floor of one: 479.9 gives
    // 2 and 480 gives 3.
    for (const auto& [width, columns] : widths)
        EXPECT_EQ(themeGridColumns(width), columns) << width;

    // Every theme is listed under a name of its own, Winter among them.
    EXPECT_EQ(themeData(Theme::lightWinter).name, QStringLiteral("Winter"));
    QSet<QString> names;
    // Collecting the names in a set and comparing its size with the theme count shows that no two
    // themes share a name.
    for (Theme t : allThemes())
        names.insert(themeData(t).name);
    EXPECT_EQ(names.size(), int(allThemes().size()));
}
