/*
 * Tests, through a fixture that loads QML into a window under a named theme, how page backgrounds,
 * shadows, middle rings, the header picture and the date header lay out and react. Each test
 * builds a DecorFixture, loads QML at a size, and sometimes waits for pictures. It then finds
 * inner items by objectName and checks their geometry, visibility, source URLs or grabbed pixels.
 * Settings, insets and root properties changed after loading are checked right away, so they must
 * update through bindings without a reload.
 */
#include "DecorFixture.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A spread of two 300 × 600 pages, each with background, shadow and rings.
const QByteArray spread = R"(
    import QtQuick
    import Quillora
    Item {
        Repeater {
            model: [true, false]
            Item {
                required property bool modelData
                objectName: modelData ? "leftPage" : "rightPage"
                x: modelData ? 0 : 300
                width: 300; height: 600
                PageBackground { objectName: "background"; anchors.fill: parent; isLeftPage: parent.modelData }
                PageShadow { objectName: "shadow"; anchors.fill: parent; isLeftPage: parent.modelData }
                PageMiddleRings { objectName: "rings"; anchors.fill: parent; isLeftPage: parent.modelData }
            }
        }
    })";

// Finds the page item by objectName, then searches its descendants for `name`. Returns null when
// the page itself is not found.
QQuickItem* child(DecorFixture& f, const char* page, const char* name)
{
    QQuickItem* p = f.find(QString::fromLatin1(page));
    return p ? p->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
}

TEST(PageDecorations, ShadowAndRingsSitAtTheSpineOfEachPageEvenRightToLeft)
{
    // Both passes expect the same numbers: mirroring must not move spine-side decorations, because
    // a left page's spine stays at its right edge.
    for (const bool rtl : {false, true}) {
        DecorFixture f(QStringLiteral("darkLeather"));
        QByteArray qml = spread;
        // The match depends on the exact indentation of `spread`. If that whitespace changes,
        // replace finds nothing and the RTL pass quietly repeats the LTR one.
        if (rtl)
            qml.replace("    Item {\n        Repeater", "    Item { LayoutMirroring.enabled: true; LayoutMirroring.childrenInherit: true\n        Repeater");
        ASSERT_TRUE(f.load(qml, QSize(600, 600)));
        // Pictures load asynchronously, so their sizes are only final after this wait.
        ASSERT_TRUE(f.waitForPictures());
        QQuickItem* leftShadow = child(f, "leftPage", "pageShadowPicture");
        QQuickItem* rightShadow = child(f, "rightPage", "pageShadowPicture");
        ASSERT_TRUE(leftShadow && rightShadow);
        ASSERT_TRUE(leftShadow->isVisible());
        EXPECT_DOUBLE_EQ(leftShadow->width(), 26) << rtl;
        // The left page spans 0–300, so its 26-wide shadow hugs the spine at x = 274.
        EXPECT_DOUBLE_EQ(leftShadow->x(), 300 - 26) << rtl;
        EXPECT_DOUBLE_EQ(rightShadow->x(), 0) << rtl;
        EXPECT_GE(leftShadow->height(), 600); // drawn at its own size, reaching below the page

        QQuickItem* leftRings = child(f, "leftPage", "middleRingsPicture");
        QQuickItem* rightRings = child(f, "rightPage", "middleRingsPicture");
        ASSERT_TRUE(leftRings->isVisible());
        // 122 × 2048 pictures fitted to the page height.
        EXPECT_NEAR(leftRings->height(), 600, 0.01);
        // 600 × 122 / 2048 ≈ 35.74 points wide.
        EXPECT_NEAR(leftRings->width(), 600 * 122.0 / 2048, 0.01);
        // The left rings end exactly at the spine; the right rings start at it.
        EXPECT_NEAR(leftRings->x() + leftRings->width(), 300, 0.01) << rtl;
        EXPECT_NEAR(rightRings->x(), 0, 0.01) << rtl;
        // Each page takes its own side's picture, checked by the end of the URL path.
        EXPECT_TRUE(leftRings->property("source").toUrl().path().endsWith(QStringLiteral("Middle Left")));
        EXPECT_TRUE(rightRings->property("source").toUrl().path().endsWith(QStringLiteral("Middle Right")));
    }
}

TEST(PageDecorations, ThemesWithoutShadowsOrRingsLeaveTheirLayersEmpty)
{
    {
        // Each block scopes its fixture, so one window is gone before the next theme loads.
        DecorFixture f(QStringLiteral("darkMessy")); // rings, no shadows
        ASSERT_TRUE(f.load(spread, QSize(600, 600)));
        EXPECT_FALSE(child(f, "leftPage", "pageShadowPicture")->isVisible());
        EXPECT_TRUE(child(f, "leftPage", "middleRingsPicture")->isVisible());
    }
    {
        DecorFixture f(QStringLiteral("lightPage")); // shadows, no rings, no picture
        ASSERT_TRUE(f.load(spread, QSize(600, 600)));
        EXPECT_TRUE(child(f, "leftPage", "pageShadowPicture")->isVisible());
        EXPECT_FALSE(child(f, "leftPage", "middleRingsPicture")->isVisible());
        EXPECT_FALSE(child(f, "leftPage", "pageBackgroundPicture")->isVisible());
        // With no background picture, the plain colour item carries the theme's page colour.
        EXPECT_EQ(child(f, "leftPage", "pageBackgroundColor")->property("color").value<QColor>(),
                  f.theme->pageBackgroundColor());
    }
}

TEST(PageDecorations, ShadowDarkensADarkPageInsteadOfLighteningIt)
{
    DecorFixture f(QStringLiteral("darkLeather"));
    ASSERT_TRUE(f.load(R"(
        import QtQuick
        import Quillora
        Rectangle {
            color: "#202020"
            PageShadow { anchors.fill: parent; isLeftPage: true }
        })", QSize(200, 300)));
    ASSERT_TRUE(f.waitForPictures());
    const QImage shot = f.window->grabWindow();
    // grabWindow returns device pixels, so logical points are scaled by the ratio before sampling.
    const qreal dpr = f.window->effectiveDevicePixelRatio();
    const QColor page = shot.pixelColor(QPoint(int(100 * dpr), int(150 * dpr)));
    // x = 199 is the last logical column of a left page, where its shadow is strongest.
    const QColor spine = shot.pixelColor(QPoint(int(199 * dpr), int(150 * dpr)));
    // Red 0x20 at the centre shows the shadow leaves the middle of the page untouched.
    EXPECT_EQ(page.red(), 0x20);
    EXPECT_LT(spine.lightness(), page.lightness());
}

TEST(PageDecorations, BackgroundPictureKeepsTheSpineSideOfAWidePicture)
{
    // 1366 × 2048 pictures on 300 × 600 pages with a 34-point bottom inset: the box is
    // 300 × 684, so the pictures are 456.2 wide and shifted towards the spine.
    DecorFixture f(QStringLiteral("darkLeather"));
    f.insets->setInsets(0, 0, 34, 0);
    ASSERT_TRUE(f.load(spread, QSize(600, 600)));
    QQuickItem* left = child(f, "leftPage", "pageBackgroundPicture");
    QQuickItem* right = child(f, "rightPage", "pageBackgroundPicture");
    // 684 × 1366 / 2048 ≈ 456.2.
    const double width = 684 * 1366.0 / 2048;
    EXPECT_NEAR(left->width(), width, 0.01);
    EXPECT_NEAR(left->height(), 684, 0.01);
    // 300 − 456.2 = −156.2: the overflow is cut on the outer edge, and the spine edge meets the
    // page's right side.
    EXPECT_NEAR(left->x(), 300 - width, 0.01);
    // The right page's spine is its left edge, so its picture starts at 0.
    EXPECT_NEAR(right->x(), 0, 0.01);
    EXPECT_NEAR(right->y(), 0, 0.01);
    EXPECT_TRUE(left->property("source").toUrl().path().endsWith(QStringLiteral("Theme Leather Left")));
    EXPECT_TRUE(right->property("source").toUrl().path().endsWith(QStringLiteral("Theme Leather Right")));
}

TEST(PageDecorations, LightThemePicturesGetThePastelEffectDarkOnesNever)
{
    DecorFixture f(QStringLiteral("lightHappyBird"));
    f.settings->setPastelEffect(0.5);
    ASSERT_TRUE(f.load(R"(
        import QtQuick
        import Quillora
        Item {
            PageBackground { objectName: "background"; width: 300; height: 600; isLeftPage: false }
            HeaderImageView { objectName: "header"; y: 300; containerWidth: 300 }
        })"));
    // Looks the item up anywhere in the scene and keeps only the query of its source URL.
    const auto source = [&](const char* name) {
        return f.find(QString::fromLatin1(name))->property("source").toUrl().query();
    };
    EXPECT_EQ(source("pageBackgroundPicture"), QStringLiteral("pastel=0.5"));
    EXPECT_EQ(source("headerPicture"), QStringLiteral("pastel=0.5"));
    // A dark theme drops the query entirely, giving an empty string rather than a zero pastel
    // value.
    f.settings->setTheme(QStringLiteral("darkGrass"));
    EXPECT_EQ(source("pageBackgroundPicture"), QString());
    EXPECT_EQ(source("headerPicture"), QString());
}

TEST(PageDecorations, HeaderPictureWidthPaddingsAndNegativeLeadingPadding)
{
    DecorFixture f(QStringLiteral("lightHappyBird"));
    // The root exposes theme and container as properties, so the test can change them after
    // loading and follow the bindings.
    ASSERT_TRUE(f.load(R"(
        import QtQuick
        import Quillora
        Item {
            property string theme: "lightHappyBird"
            property real container: 300
            HeaderImageView { objectName: "header"; themeString: parent.theme; containerWidth: parent.container }
        })"));
    QQuickItem* header = f.find(QStringLiteral("header"));
    QQuickItem* picture = f.find(QStringLiteral("headerPicture"));
    // −490 / 0 / 0 / 650 moved down 45: the picture starts 490 points before the view.
    EXPECT_DOUBLE_EQ(picture->width(), 650);
    EXPECT_DOUBLE_EQ(picture->x(), -490);
    EXPECT_DOUBLE_EQ(picture->y(), 45);
    // −490 + 650 + 0 = 160: the leading padding, picture width and trailing padding summed.
    EXPECT_DOUBLE_EQ(header->implicitWidth(), 160);

    f.root->setProperty("theme", QStringLiteral("darkGrass")); // 65 / 42 / 0 / 120
    EXPECT_DOUBLE_EQ(picture->width(), 120);
    EXPECT_DOUBLE_EQ(picture->x(), 65);
    // 65 + 120 + 42 = 227.
    EXPECT_DOUBLE_EQ(header->implicitWidth(), 65 + 120 + 42);
    // Here the paddings together are 65 + 42 = 107, which is more than 100. The width stops at 0
    // instead of going negative, and the picture hides.
    f.root->setProperty("container", 100); // smaller than the paddings together
    EXPECT_DOUBLE_EQ(picture->width(), 0);
    EXPECT_FALSE(picture->isVisible());

    f.root->setProperty("theme", QStringLiteral("darkSpots")); // no header picture
    // A theme with no header picture reports a zero implicit size, so layouts give the view no
    // room.
    EXPECT_DOUBLE_EQ(header->implicitWidth(), 0);
    EXPECT_DOUBLE_EQ(header->implicitHeight(), 0);
}

TEST(DateInfoHeader, ShowsMonthYearAndWeekWithTheDemoYearOnlyOnTheYearLine)
{
    DecorFixture f;
    // JavaScript Date months count from zero: 11 is December.
    ASSERT_TRUE(f.load(R"(
        import QtQuick
        import Quillora
        DateInfoHeader { objectName: "header"; date: new Date(2024, 11, 31) }
    )"));
    const auto line = [&](const char* name) { return f.find(QString::fromLatin1(name))->property("text").toString(); };
    EXPECT_EQ(line("monthLine"), QStringLiteral("DECEMBER"));
    EXPECT_EQ(line("yearLine"), QStringLiteral("2024"));
    EXPECT_EQ(line("weekLine"), QStringLiteral("WEEK 1")); // en_US weeks: 31 December 2024 is in week 1
    // Demo mode changes only the year line; month and week keep the real date.
    f.global->setIsDemo(true);
    EXPECT_EQ(line("monthLine"), QStringLiteral("DECEMBER"));
    EXPECT_EQ(line("yearLine"), QStringLiteral("2030"));
    EXPECT_EQ(line("weekLine"), QStringLiteral("WEEK 1"));
}

TEST(DateInfoHeader, FiveQuickTapsAndATwoSecondPressAreReported)
{
    DecorFixture f;
    QQuickItem* header = f.load(R"(
        import QtQuick
        import Quillora
        DateInfoHeader { date: new Date(2026, 2, 2) }
    )");
    ASSERT_TRUE(header);
    // The header is a QML type, so its signals are named as strings.
    QSignalSpy taps(header, SIGNAL(tappedFiveTimes()));
    QSignalSpy press(header, SIGNAL(longPressed()));
    // Fingers: the mouse events of QTest are spaced to never form double clicks.
    const QPoint p(20, 20);
    // Four taps 50 ms apart must not be enough.
    for (int i = 0; i < 4; ++i) {
        f.tapWithFinger(p);
        QTest::qWait(50);
    }
    EXPECT_EQ(taps.count(), 0);
    // The fifth tap emits at once, without waiting for the series to end.
    f.tapWithFinger(p);
    EXPECT_EQ(taps.count(), 1);

    // This pause ends the tap series, so the press below does not add to it.
    QTest::qWait(800); // a new series
    QTest::mousePress(f.window.get(), Qt::LeftButton, {}, p);
    // One second in, the press is still too short to be reported.
    QTest::qWait(1000);
    EXPECT_EQ(press.count(), 0);
    // Polls for up to 2.5 s, which spans the two-second mark.
    EXPECT_TRUE(DecorFixture::waitFor([&] { return press.count() == 1; }, 2500));
    QTest::mouseRelease(f.window.get(), Qt::LeftButton, {}, p);
    // The long press counts neither as a tap nor as the start of a new series.
    EXPECT_EQ(taps.count(), 1);
}

} // namespace
