/*
 * Checks how a themed background sizes and sources its picture, and how the theme choice, the
 * pastel strength and the pinned desktop appearance change the picture URL and the colours. It
 * also checks that the image provider applies the pastel modifier to real pixels, and that the
 * dimension cache reads each picture file at most once. Each test builds its own AppearanceFixture
 * or points loading at the test assets first, so tests share no state.
 */
#include "AppearanceFixture.h"

#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Looks up the picture item by object name anywhere under root; the assertions dereference the
// result, so each ThemeBackground is expected to contain exactly such an item.
QQuickItem* picture(QQuickItem* root)
{
    return root->findChild<QQuickItem*>(QStringLiteral("themeBackgroundPicture"));
}
} // namespace

TEST(ThemedBackground, PictureBoxIsTheScreenOrHangsBelowTheTabBar)
{
    AppearanceFixture f;
    f.settings->setTheme(QStringLiteral("lightLeopard"));
    f.insets->setInsets(0, 0, 20, 0);
    QQuickItem* root = f.load(R"(
        import QtQuick
        import Quillora
        Item {
            ThemeBackground { objectName: "full"; anchors.fill: parent }
            ThemeBackground { objectName: "tabs"; anchors.fill: parent; excludeTabbar: true }
        })", QSize(400, 600));
    ASSERT_TRUE(root);
    auto* full = root->findChild<QQuickItem*>(QStringLiteral("full"));
    auto* tabs = root->findChild<QQuickItem*>(QStringLiteral("tabs"));
    EXPECT_EQ(QSizeF(picture(full)->width(), picture(full)->height()), QSizeF(400, 600));
    // The excludeTabbar picture is 70 units taller than the 600-unit window yet starts at y 0, so
    // the extra length lies below the visible bottom edge rather than above it.
    EXPECT_EQ(QSizeF(picture(tabs)->width(), picture(tabs)->height()), QSizeF(400, 670));
    EXPECT_EQ(picture(tabs)->y(), 0);
    EXPECT_TRUE(picture(full)->isVisible());
    EXPECT_TRUE(picture(full)->property("source").toUrl().toString().startsWith("image://themed/Theme Leopard"));
    // The source prefix above only proves which URL was chosen; polling for status 1 (Image.Ready)
    // shows the provider actually delivered the picture, which happens asynchronously.
    EXPECT_TRUE(AppearanceFixture::waitFor([&] { return picture(full)->property("status").toInt() == 1; }));

    // A theme without a picture fills with its colour; the custom theme with the custom colour.
    f.settings->setTheme(QStringLiteral("customColor"));
    // The theme change takes effect on the already loaded items: the picture hides without the
    // component being reloaded.
    EXPECT_FALSE(picture(full)->isVisible());
    EXPECT_EQ(f.theme->backgroundFillColor(), QColor(199, 228, 211));
    // The fill colour is also recomputed when the global theme string changes, not only when the
    // settings theme does.
    f.global->setThemeString(QStringLiteral("lightPage"));
    EXPECT_EQ(f.theme->backgroundFillColor(), QColor(248, 248, 249));
}

TEST(ThemedBackground, PastelOnlyForLightThemesAndDarkPageVariant)
{
    AppearanceFixture f;
    f.settings->setPastelEffect(0.5);
    f.settings->setTheme(QStringLiteral("lightLeopard"));
    // For a light theme the pastel strength from the settings passes through unchanged and ends up
    // as a query on the provider URL.
    EXPECT_DOUBLE_EQ(f.theme->picturePastel(), 0.5);
    EXPECT_EQ(f.theme->backgroundPicture().toString(), "image://themed/Theme Leopard?pastel=0.5");
    // url() shortens the strength in the query: 0.5049 appears as pastel=0.5, so tiny differences
    // in the setting do not produce distinct URLs.
    EXPECT_EQ(ThemedImageProvider::url(QStringLiteral("X"), 0.5049).toString(), "image://themed/X?pastel=0.5");
    EXPECT_EQ(f.theme->fontColor(), QColor(0x3A, 0x24, 0x10));
    f.settings->setTheme(QStringLiteral("darkSpace"));
    // A dark theme drops the pastel strength to 0, whatever the setting says.
    EXPECT_DOUBLE_EQ(f.theme->picturePastel(), 0);
    EXPECT_TRUE(f.theme->backgroundPicture().isEmpty()); // no such picture in the test assets
    // Without a picture, the background is filled with the theme's fallback colour.
    EXPECT_EQ(f.theme->backgroundFillColor(), f.theme->pictureFallbackColor());

    f.settings->setTheme(QStringLiteral("dynamicDefault"));
    EXPECT_EQ(f.theme->backgroundPicture().toString(), "image://themed/Page");
    EXPECT_EQ(f.theme->fontColor(), QColor(Qt::black));
    EXPECT_EQ(f.theme->accentColor(), QColor(0x20, 0x60, 0xC0));
    // Pinning the desktop to dark switches the dynamic theme to the ~dark picture variant and
    // flips the font and accent colours, with the theme setting left as it was.
    f.desktop->setPinnedAppearance(Appearance::dark);
    EXPECT_EQ(f.theme->backgroundPicture().toString(), "image://themed/Page~dark");
    EXPECT_EQ(f.theme->fontColor(), QColor(Qt::white));
    EXPECT_EQ(f.theme->accentColor(), QColor(0x70, 0xA8, 0xFF));
}

TEST(ThemedBackground, ProviderAppliesThePastelArithmetic)
{
    useTestAssets();
    // An empty QSize keeps the picture's own size; the second call scales to 30×40 and applies the
    // pastel at full strength.
    const QImage plain = ThemedImageProvider::load(QStringLiteral("Theme Leopard"), 0, QSize());
    const QImage pastel = ThemedImageProvider::load(QStringLiteral("Theme Leopard"), 1, QSize(30, 40));
    ASSERT_FALSE(plain.isNull());
    EXPECT_EQ(pastel.size(), QSize(30, 40));
    const QColor in = plain.pixelColor(10, 10);
    // The expected pixel comes from the same modifier applied to the unscaled pixel at (10,10);
    // the 2/255 tolerance absorbs byte rounding and scaling.
    const Rgba expected = PastelEffectModifier(1).apply(Rgba::fromBytes(in.red(), in.green(), in.blue()));
    const QColor out = pastel.pixelColor(10, 10);
    EXPECT_NEAR(out.redF(), expected.r, 2 / 255.0);
    EXPECT_NEAR(out.greenF(), expected.g, 2 / 255.0);
    EXPECT_NEAR(out.blueF(), expected.b, 2 / 255.0);
    // An unknown name gives a null image instead of an error.
    EXPECT_TRUE(ThemedImageProvider::load(QStringLiteral("No Such Picture"), 0, QSize()).isNull());
}

TEST(ImageDimensionCacheSingleton, LoadsEachPictureOnce)
{
    useTestAssets();
    ImageDimensionCacheSingleton cache;
    // 0.75 is width over height for the 300×400 test picture; this first query reads the file,
    // which counts as one load.
    EXPECT_DOUBLE_EQ(cache.aspectRatio(QStringLiteral("Theme Leopard Left")), 0.75);
    EXPECT_EQ(cache.loadCount(), 1);
    EXPECT_EQ(cache.size(QStringLiteral("Theme Leopard Left")), QSizeF(300, 400));
    EXPECT_EQ(cache.loadCount(), 1);
    // A missing picture gives the default page proportions and is not looked for again.
    EXPECT_EQ(cache.size(QStringLiteral("Theme Nothing Left")), ImageDimensionCacheSingleton::fallbackSize);
    EXPECT_EQ(cache.size(QStringLiteral("Theme Nothing Left")), ImageDimensionCacheSingleton::fallbackSize);
    // Still one load: neither the cached hit nor the remembered miss read a file again.
    EXPECT_EQ(cache.loadCount(), 1);
}
