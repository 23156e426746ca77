/*
 * Checks DesktopAppearance without a desktop portal: the dark flag follows the palette's window
 * colour, a pinned appearance overrides it until cleared, and QUILLORA_APPEARANCE pins it at
 * construction.
 */
#include "appearance/ui/DesktopAppearance.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QPalette>
#include <QSignalSpy>
#include <gtest/gtest.h>

// Without a desktop portal the application palette decides, and a palette change is followed.
TEST(DesktopAppearance, FollowsThePaletteWithoutAPortalAndCanBePinned)
{
    if (QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "a session bus is running; its desktop portal would decide";
    qunsetenv("QUILLORA_APPEARANCE");
    const QPalette original = QGuiApplication::palette();
    QPalette light = original;
    light.setColor(QPalette::Window, QColor(240, 240, 240));
    // A light window colour of 240, 240, 240 starts the object in light mode.
    QGuiApplication::setPalette(light);

    DesktopAppearance desktop;
    EXPECT_FALSE(desktop.isDark());
    QSignalSpy changes(&desktop, &DesktopAppearance::appearanceChanged);
    QPalette dark = original;
    dark.setColor(QPalette::Window, QColor(30, 30, 34));
    QGuiApplication::setPalette(dark);
    // Processing events delivers the palette change, which must raise exactly one
    // appearanceChanged.
    QCoreApplication::processEvents();
    EXPECT_TRUE(desktop.isDark());
    EXPECT_EQ(changes.count(), 1);

    desktop.setPinnedAppearance(Appearance::light);
    EXPECT_FALSE(desktop.isDark());
    // Clearing the pin hands the decision back to the dark palette.
    desktop.setPinnedAppearance(std::nullopt);
    EXPECT_TRUE(desktop.isDark());

    qputenv("QUILLORA_APPEARANCE", "light");
    DesktopAppearance pinned;
    EXPECT_FALSE(pinned.isDark());
    qunsetenv("QUILLORA_APPEARANCE");
    QGuiApplication::setPalette(original);
    // The text scale stays 1 with no desktop preference.
    EXPECT_DOUBLE_EQ(desktop.textScale(), 1.0);
}
