/*
 * Tests the pure rules of the day title bar: which day is marked as today, the title text for each
 * date style and locale, and the bar's colours for a theme. at() builds local date-times at a
 * given hour. str() turns colours into ARGB hex strings so that failures print readable values.
 * Each ScopedLocale block runs its checks under one locale, which decides both the first weekday
 * and how text is upper-cased. The colour tests read the light variant of each ThemeColor.
 */
#include "ScopedLocale.h"

#include "appearance/ThemeApplication.h"
#include "appearance/ThemeManager.h"
#include "pages/DayTitleBarRules.h"

#include <gtest/gtest.h>

namespace {

// Defaults to noon so that only the date matters unless a case gives an hour.
QDateTime at(int y, int m, int d, int h = 12)
{
    return QDateTime(QDate(y, m, d), QTime(h, 0));
}

// Comparing hex strings rather than Rgba values makes a failing case print both colours.
std::string str(const Rgba& c)
{
    return c.toArgbHex().toStdString();
}

TEST(DayTitleBarRules, TodayIsTheDayOfNowOrInDemoModeTheFirstDayOfEachWeek)
{
    // All non-demo cases compare with Wednesday 4 March 2026.
    const QDateTime now = at(2026, 3, 4, 10); // a Wednesday
    // Any hour of the same date counts as today, from midnight to 23:00. The days on either side
    // do not.
    EXPECT_TRUE(isTodayMarkedAtStart(at(2026, 3, 4, 0), false, now));
    EXPECT_TRUE(isTodayMarkedAtStart(at(2026, 3, 4, 23), false, now));
    EXPECT_FALSE(isTodayMarkedAtStart(at(2026, 3, 3, 23), false, now));
    EXPECT_FALSE(isTodayMarkedAtStart(at(2026, 3, 5, 0), false, now));

    // Demo mode ignores now; the week starts by the calendar's own first weekday.
    {
        ScopedLocale us("en_US"); // weeks from Sunday
        // Under en_US, demo mode marks Sundays (1 and 8 March) at any hour. It marks neither
        // Monday nor the real today.
        EXPECT_TRUE(isTodayMarkedAtStart(at(2026, 3, 1), true, now));
        EXPECT_TRUE(isTodayMarkedAtStart(at(2026, 3, 8, 23), true, now));
        EXPECT_FALSE(isTodayMarkedAtStart(at(2026, 3, 2), true, now));
        EXPECT_FALSE(isTodayMarkedAtStart(at(2026, 3, 4), true, now)); // the real today is not marked
    }
    {
        ScopedLocale de("de_DE"); // weeks from Monday
        // Under de_DE the marked days move to Mondays, 2 and 9 March, and Sunday 1 March is no
        // longer marked.
        EXPECT_TRUE(isTodayMarkedAtStart(at(2026, 3, 2), true, now));
        EXPECT_TRUE(isTodayMarkedAtStart(at(2026, 3, 9, 0), true, now));
        EXPECT_FALSE(isTodayMarkedAtStart(at(2026, 3, 1), true, now));
    }
}

TEST(DayTitleBarRules, TextIsTheLocalesDayAndWeekdayOrFullDateUpperCasedByTheLocalesRules)
{
    const QDateTime d = at(2024, 12, 31);
    {
        ScopedLocale us("en_US");
        // The short style gives the day number and weekday, and dayTitleBarText is the upper-cased
        // form of dayTitleBarDateText.
        EXPECT_EQ(dayTitleBarText(d, DayTitleBarDateStyle::shortStyle), QStringLiteral("31 TUESDAY"));
        EXPECT_EQ(dayTitleBarDateText(d, DayTitleBarDateStyle::shortStyle), QStringLiteral("31 Tuesday"));
        EXPECT_EQ(dayTitleBarText(d, DayTitleBarDateStyle::fullStyle), QStringLiteral("TUESDAY, DECEMBER 31, 2024"));
    }
    {
        // Turkish upper-cases "i" to a dotted "İ": Pazartesi (Monday) → PAZARTESİ.
        ScopedLocale tr("tr_TR");
        // Only the presence of the dotted capital is checked, so the rest of the Turkish format
        // does not matter.
        EXPECT_TRUE(dayTitleBarText(at(2024, 12, 30), DayTitleBarDateStyle::shortStyle)
                        .contains(QStringLiteral("PAZARTES\u0130")));
    }
    EXPECT_EQ(dayTitleBarDateStyleFromName(QStringLiteral("full")), DayTitleBarDateStyle::fullStyle);
    EXPECT_EQ(dayTitleBarDateStyleFromName(QStringLiteral("short")), DayTitleBarDateStyle::shortStyle);
    // Any unknown name falls back to the short style.
    EXPECT_EQ(dayTitleBarDateStyleFromName(QStringLiteral("whatever")), DayTitleBarDateStyle::shortStyle);
}

TEST(DayTitleBarRules, ColoursForTodayAndOtherDaysInOutlineAndFilledStyle)
{
    // Fully transparent, used where a part of the bar draws nothing.
    const ThemeColor clear = ThemeColor::fixed({0, 0, 0, 0});
    const ThemeData t = themeData(Theme::lightPage);
    // `expected` lists fill, stroke, text and plus in the order they are compared below.
    struct Case {
        const char* name;
        bool isToday;
        bool outline;
        DayTitleBarColors expected;
    } const cases[] = {
        {"today, outline", true, true, {clear, t.accentColor, t.dayHeaderFontColor, t.accentColor}},
        {"today, filled", true, false,
         {t.dayHeaderBackgroundTodayColor, clear, t.dayHeaderTodayFontColor, t.dayHeaderTodayAccentColor}},
        {"other day, outline style", false, true, {t.dayHeaderBackgroundColor, clear, t.dayHeaderFontColor, t.accentColor}},
        {"other day, filled style", false, false,
         {t.dayHeaderBackgroundColor, clear, t.dayHeaderFontColor, t.accentColor}},
    };
    // The outline flag matters only for today: the two other-day rows expect the same colours.
    for (const Case& c : cases) {
        const DayTitleBarColors got = dayTitleBarColors(t, c.isToday, c.outline);
        EXPECT_EQ(got.fill, c.expected.fill) << c.name;
        EXPECT_EQ(got.stroke, c.expected.stroke) << c.name;
        EXPECT_EQ(got.text, c.expected.text) << c.name;
        EXPECT_EQ(got.plus, c.expected.plus) << c.name;
    }
}

TEST(DayTitleBarRules, CustomThemeTodayColoursFollowTheFontColoursLuminance)
{
    using namespace StandardColors;
    const ThemeData custom = themeData(Theme::customColor);
    // The 20% grey is the capsule that days other than today keep.
    const Rgba gray20 = gray.withOpacity(0.2);
    struct Case {
        const char* name;
        Rgba font;
        Rgba todayText;
        Rgba todayPlus;
    } const cases[] = {
        // The default font colour (169, 48, 111) is dark: luminance about 0.12.
        {"dark font colour", Rgba::fromBytes(169, 48, 111), white, white.withOpacity(0.7)},
        {"light font colour", Rgba::fromBytes(240, 240, 200), black, black.withOpacity(0.6)},
        {"white font colour", white, black, black.withOpacity(0.6)},
    };
    for (const Case& c : cases) {
        CustomColors colors;
        // The background is the same in every case, so only the font colour decides the result.
        colors.background = Rgba::fromBytes(199, 228, 211);
        colors.font = c.font;
        // Puts the custom colours into the custom theme's record, which the title-bar rules then
        // read.
        const ThemeData record = effectiveThemeColors(custom, colors);

        const DayTitleBarColors filled = dayTitleBarColors(record, true, false);
        // In the filled style, today's capsule is the font colour at 80% opacity, with no stroke.
        EXPECT_EQ(str(filled.fill.light), str(c.font.withOpacity(0.8))) << c.name;
        EXPECT_EQ(str(filled.stroke.light), str({0, 0, 0, 0})) << c.name;
        // A dark font colour gives white text and a 70% white plus sign. The light and white fonts
        // give black text and a 60% black plus sign.
        EXPECT_EQ(str(filled.text.light), str(c.todayText)) << c.name;
        EXPECT_EQ(str(filled.plus.light), str(c.todayPlus)) << c.name;

        const DayTitleBarColors outline = dayTitleBarColors(record, true, true);
        // In the outline style, today has no fill, and its stroke, text and plus all use the font
        // colour itself.
        EXPECT_EQ(str(outline.fill.light), str({0, 0, 0, 0})) << c.name;
        EXPECT_EQ(str(outline.stroke.light), str(c.font)) << c.name;
        EXPECT_EQ(str(outline.text.light), str(c.font)) << c.name;
        EXPECT_EQ(str(outline.plus.light), str(c.font)) << c.name;

        // Other days keep the grey capsule, so the font colour stays readable on it.
        const DayTitleBarColors other = dayTitleBarColors(record, false, false);
        EXPECT_EQ(str(other.fill.light), str(gray20)) << c.name;
        EXPECT_EQ(str(other.text.light), str(c.font)) << c.name;
        EXPECT_EQ(str(other.plus.light), str(c.font)) << c.name;
    }
}

} // namespace
