/*
 * Checks ScaledFont both as a static function and as attached QML properties: pixel size is the
 * base size times the text scale, the family defaults to Noto Sans, and name and weight pass
 * through.
 */
#include "AppearanceFixture.h"
#include "appearance/ui/ScaledFont.h"

#include <QFont>
#include <gtest/gtest.h>

TEST(ScaledFont, SetsTheAttacheesFontAtTheScaledSize)
{
    EXPECT_EQ(ScaledFont::font(QString(), 17, QFont::Normal, 1.0).pixelSize(), 17);
    // 17 × 1.25 = 21.25, which comes out as 21 pixels.
    EXPECT_EQ(ScaledFont::font(QString(), 17, QFont::Normal, 1.25).pixelSize(), 21);
    EXPECT_EQ(ScaledFont::font(QString(), 17, QFont::Normal, 1.0).family(), "Noto Sans");
    EXPECT_EQ(ScaledFont::font(QStringLiteral("Noto Serif"), 12, QFont::Bold, 1.0).family(), "Noto Serif");

    AppearanceFixture f;
    QQuickItem* root = f.load(R"(
        import QtQuick
        import Quillora
        Item {
            Text { objectName: "plain"; text: "x"; ScaledFont.size: 13 }
            Text { objectName: "named"; text: "x"; ScaledFont.name: "Noto Serif"; ScaledFont.size: 20; ScaledFont.weight: Font.Bold }
        })");
    ASSERT_TRUE(root);
    // Attached values are read back from each Text's own font property.
    const QFont plain = root->findChild<QObject*>(QStringLiteral("plain"))->property("font").value<QFont>();
    EXPECT_EQ(plain.pixelSize(), 13); // text scale 1 without a desktop preference
    EXPECT_EQ(plain.weight(), QFont::Normal);
    const QFont named = root->findChild<QObject*>(QStringLiteral("named"))->property("font").value<QFont>();
    EXPECT_EQ(named.family(), "Noto Serif");
    EXPECT_EQ(named.pixelSize(), 20);
    EXPECT_EQ(named.weight(), QFont::Bold);
}
