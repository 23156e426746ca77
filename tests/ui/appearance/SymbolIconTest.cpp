/*
 * Checks SymbolNames and the SymbolIcon item against the installed icon font. Every name in use
 * must map to one character the raw font supports, and unknown names map to an empty string.
 * Rendered icons are judged by counting pixels in window grabs: for tint colour, for the filled
 * versus outlined filter symbol, and for right-to-left mirroring.
 */
#include "AppearanceFixture.h"
#include "appearance/SymbolNames.h"

#include <QFontDatabase>
#include <QRawFont>
#include <gtest/gtest.h>

// Every symbol name the screens ask for has a glyph that the installed icon font really has.
TEST(SymbolIcon, EverySymbolTheScreensUseHasAGlyphInTheIconFont)
{
    ASSERT_TRUE(QFontDatabase::families().contains(SymbolNames::fontFamily()))
        << "install fonts-material-design-icons-iconfont";
    QFont font(SymbolNames::fontFamily());
    font.setPixelSize(24);
    // QRawFont answers for this font alone, with no fallback to other fonts.
    const QRawFont raw = QRawFont::fromFont(font);
    ASSERT_TRUE(raw.isValid());
    const QStringList used = {"plus", "gear", "gearshape", "calendar", "calendar.circle", "calendar.year", "book",
        "list.bullet", "magnifyingglass", "checkmark", "checkmark.circle", "checkmark.circle.fill", "circle",
        "circlebadge.fill", "questionmark.circle", "multiply.circle", "multiply.circle.fill", "exclamationmark.bubble",
        "paintpalette", "paintbrush.pointed", "textformat.abc", "textformat.size", "photo", "star.fill",
        "person.crop.circle", "person.fill.badge.plus", "minus.circle", "mappin.and.ellipse", "location",
        "line.horizontal.3", "line.horizontal.3.decrease.circle", "line.horizontal.3.decrease.circle.fill",
        "arrow.up.arrow.down.circle", "arrow.clockwise.circle", "arrow.counterclockwise.circle",
        "arrow.uturn.backward", "alarm", "clock", "square.stack"};
    for (const QString& name : used) {
        const QString glyph = SymbolNames::glyph(name);
        // Each name must map to exactly one UTF-16 unit, so at(0) is the whole glyph.
        ASSERT_EQ(glyph.size(), 1) << name.toStdString();
        EXPECT_TRUE(raw.supportsCharacter(glyph.at(0))) << name.toStdString();
    }
    // Every name in knownNames is checked too, beyond the screens' list.
    for (const QString& name : SymbolNames::knownNames())
        EXPECT_TRUE(raw.supportsCharacter(SymbolNames::glyph(name).at(0))) << name.toStdString();
    // An unknown name yields an empty string rather than a substitute glyph.
    EXPECT_TRUE(SymbolNames::glyph(QStringLiteral("no.such.symbol")).isEmpty());
}

TEST(SymbolIcon, DrawsTheTintedGlyph)
{
    AppearanceFixture f;
    QQuickItem* root = f.load(R"(
        import QtQuick
        import Quillora
        Rectangle {
            color: "white"
            SymbolIcon { name: "exclamationmark.bubble"; color: "red"; size: 48 }
        })", QSize(48, 48));
    ASSERT_TRUE(root);
    const QImage shot = f.window->grabWindow();
    int red = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // Counts strongly red pixels; the 48-pixel tinted glyph must cover more than 100 of
            // them.
            red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    EXPECT_GT(red, 100);
}

// The two filter symbols share one glyph; the filled one is a disc with the glyph cut out, the
// other a ring around it, so they must look clearly different.
TEST(SymbolIcon, FilledFilterSymbolIsADiscWithTheGlyphCutOut)
{
    AppearanceFixture f;
    QQuickItem* root = f.load(R"(
        import QtQuick
        import Quillora
        Rectangle {
            color: "white"
            SymbolIcon { name: "line.horizontal.3.decrease.circle"; color: "blue"; size: 48 }
            SymbolIcon { x: 50; name: "line.horizontal.3.decrease.circle.fill"; color: "blue"; size: 48 }
        })", QSize(100, 48));
    ASSERT_TRUE(root);
    const QImage shot = f.window->grabWindow();
    // Counts strongly blue pixels in the 48 × 48 block starting at x0.
    const auto bluePixels = [&](int x0) {
        int n = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = x0; x < x0 + 48; ++x) {
                const QColor c = shot.pixelColor(x, y);
                n += c.blue() > 200 && c.red() < 80 && c.green() < 80;
            }
        return n;
    };
    const int outline = bluePixels(0);
    const int filled = bluePixels(50);
    EXPECT_GT(outline, 150);
    // The disc must hold more than twice the blue of the ring.
    EXPECT_GT(filled, 2 * outline);
    // The glyph's middle line shows the white page through the disc.
    int whiteInDisc = 0;
    // Samples row 24, the vertical middle, from x 67 to 80 inside the filled icon; more than 5 of
    // those 14 pixels must be light.
    for (int x = 50 + 17; x < 50 + 31; ++x)
        whiteInDisc += shot.pixelColor(x, 24).lightness() > 200;
    EXPECT_GT(whiteInDisc, 5);
}

// "Backward" points the other way in a right-to-left layout; other symbols stay as they are.
TEST(SymbolIcon, BackwardSymbolsAreMirroredRightToLeft)
{
    AppearanceFixture f;
    QQuickItem* root = f.load(R"(
        import QtQuick
        import Quillora
        Rectangle {
            color: "white"
            SymbolIcon { name: "arrow.uturn.backward"; color: "black"; size: 40 }
            Item {
                x: 50; width: 40; height: 40
                LayoutMirroring.enabled: true
                LayoutMirroring.childrenInherit: true
                SymbolIcon { name: "arrow.uturn.backward"; color: "black"; size: 40 }
            }
            Item {
                x: 100; width: 40; height: 40
                LayoutMirroring.enabled: true
                LayoutMirroring.childrenInherit: true
                SymbolIcon { name: "alarm"; color: "black"; size: 40 }
            }
            SymbolIcon { x: 150; name: "alarm"; color: "black"; size: 40 }
        })", QSize(190, 40));
    ASSERT_TRUE(root);
    // Grayscale leaves one value per pixel to compare.
    const QImage shot = f.window->grabWindow().convertToFormat(QImage::Format_Grayscale8);
    const auto differing = [&](int a, int b, bool flip) {
        const QImage left = shot.copy(a, 0, 40, 40);
        // Optionally flips the second square left to right before comparing.
        const QImage right = flip ? shot.copy(b, 0, 40, 40).mirrored(true, false) : shot.copy(b, 0, 40, 40);
        int n = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                n += std::abs(left.pixelColor(x, y).value() - right.pixelColor(x, y).value()) > 60;
        return n;
    };
    // The mirrored backward arrow, flipped back, matches the plain one, while unflipped it differs
    // clearly; the alarm looks the same with or without mirroring.
    EXPECT_LT(differing(0, 50, true), 20);
    EXPECT_GT(differing(0, 50, false), 60);
    EXPECT_LT(differing(100, 150, false), 5);
}
