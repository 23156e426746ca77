#include "AppearanceFixture.h"
#include "appearance/ui/CustomColorsController.h"
#include "util/ColorArchive.h"

#include <QPointingDevice>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {
QQuickItem* findItem(QQuickItem* root, const QString& name)
{
    if (root->objectName() == name)
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findItem(child, name))
            return found;
    return nullptr;
}

Rgba stored(const QByteArray& bytes)
{
    return std::get<Rgba>(ColorArchive::unarchiveColor(bytes));
}

const QByteArray kView = R"(
    import QtQuick
    import Quillora
    CustomColorsView {})";

/// Taps the centre of `item` with a finger.
void tap(QQuickWindow* window, QQuickItem* item)
{
    static QPointingDevice* finger = QTest::createTouchDevice();
    ASSERT_TRUE(item);
    // Opening a picker re-lays out the form on the next polish; tap only once the target
    // has stopped moving, or a slow machine taps where the swatch used to be.
    auto centre = [item] { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint(); };
    QPoint p = centre();
    for (int i = 0; i < 100; ++i) {
        QTest::qWait(20);
        const QPoint now = centre();
        if (now == p)
            break;
        p = now;
    }
    QTest::touchEvent(window, finger).press(0, p, window);
    QTest::touchEvent(window, finger).release(0, p, window);
    QTest::qWait(20);
}
} // namespace

TEST(CustomColorsView, StartsFromStoredColoursOrTheDefaults)
{
    AppearanceFixture f;
    CustomColorsController fresh;
    fresh.setSettings(f.settings.get());
    EXPECT_EQ(fresh.customBackgroundColorState(), QColor(199, 228, 211));
    EXPECT_EQ(fresh.customFontColorState(), QColor(169, 48, 111));
    EXPECT_NEAR(fresh.contrastRatio(), 4.63, 0.01);
    EXPECT_FALSE(fresh.contrastTooLow());

    f.settings->setCustomBackgroundColorData(std::get<QByteArray>(ColorArchive::archiveColor(Rgba{0, 0, 1, 1})));
    f.settings->setCustomFontColorData("not a colour");
    testing::internal::CaptureStdout();
    CustomColorsController reopened;
    reopened.setSettings(f.settings.get());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(reopened.customBackgroundColorState(), QColor(0, 0, 255));
    EXPECT_EQ(reopened.customFontColorState(), QColor(169, 48, 111));
    EXPECT_NE(out.find("color error "), std::string::npos);
}

TEST(CustomColorsView, TapsPickStoreAtOnceAndToggleTheWarning)
{
    AppearanceFixture f;
    f.settings->setTheme(QStringLiteral("customColor"));
    QQuickItem* root = f.load(kView, QSize(420, 900));
    ASSERT_TRUE(root);
    auto* controller = root->property("controller").value<CustomColorsController*>();
    ASSERT_TRUE(controller);
    QSignalSpy reloads(f.widgetReloader.get(), &WidgetReloader::reloadRequested);
    QQuickItem* warning = findItem(root, QStringLiteral("contrastWarning"));
    ASSERT_TRUE(warning);
    EXPECT_FALSE(warning->isVisible()); // the default pair has a contrast of about 4.63

    QQuickItem* backgroundRow = findItem(root, QStringLiteral("backgroundPicker"));
    QQuickItem* picker = findItem(backgroundRow, QStringLiteral("picker"));
    EXPECT_FALSE(picker->isVisible());
    tap(f.window.get(), findItem(backgroundRow, QStringLiteral("header")));
    ASSERT_TRUE(picker->isVisible());

    // The last swatch of the grey row is black: too little contrast with the plum font colour.
    tap(f.window.get(), findItem(picker, QStringLiteral("swatch83")));
    EXPECT_EQ(controller->customBackgroundColorState(), QColor(Qt::black));
    EXPECT_EQ(stored(f.settings->customBackgroundColorData()), (Rgba{0, 0, 0, 1}));
    EXPECT_EQ(reloads.count(), 1);
    EXPECT_TRUE(warning->isVisible());
    EXPECT_EQ(f.theme->backgroundFillColor(), QColor(Qt::black)); // the theme follows at once

    // The first swatch of the grey row is white: readable again, the warning goes away.
    tap(f.window.get(), findItem(picker, QStringLiteral("swatch72")));
    EXPECT_EQ(stored(f.settings->customBackgroundColorData()), (Rgba{1, 1, 1, 1}));
    EXPECT_EQ(reloads.count(), 2);
    EXPECT_FALSE(warning->isVisible());

    // The font picker stores under its own key; the saturation/brightness field takes a drag.
    QQuickItem* fontRow = findItem(root, QStringLiteral("fontPicker"));
    tap(f.window.get(), findItem(fontRow, QStringLiteral("header")));
    QQuickItem* field = findItem(fontRow, QStringLiteral("saturationBrightnessField"));
    ASSERT_TRUE(field && field->isVisible());
    const QPoint topLeft = field->mapToScene(QPointF(2, 2)).toPoint();
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, topLeft); // near white
    EXPECT_TRUE(warning->isVisible());
    EXPECT_GT(relativeLuminance(stored(f.settings->customFontColorData())), 0.9);
    EXPECT_EQ(reloads.count(), 3);

    if (qEnvironmentVariableIsSet("QUILLORA_SHOTS"))
        f.window->grabWindow().save(qEnvironmentVariable("QUILLORA_SHOTS") + "/custom-colors.png");
}

TEST(CustomColorsView, WideScreensKeepTheFormAt600WithDividers)
{
    AppearanceFixture f;
    f.settings->setTheme(QStringLiteral("lightLeopard"));
    QQuickItem* root = f.load(kView, QSize(1000, 760));
    ASSERT_TRUE(root);
    QQuickItem* form = findItem(root, QStringLiteral("form"));
    EXPECT_EQ(form->width(), 600);
    EXPECT_EQ(form->mapToScene(QPointF(0, 0)).x(), 200);
    EXPECT_EQ(form->property("color").value<QColor>(), QColor(199, 228, 211));
    tap(f.window.get(), findItem(findItem(root, QStringLiteral("backgroundPicker")), QStringLiteral("header")));
    if (qEnvironmentVariableIsSet("QUILLORA_SHOTS"))
        f.window->grabWindow().save(qEnvironmentVariable("QUILLORA_SHOTS") + "/custom-colors-wide.png");

    f.window->resize(600, 760);
    root->setSize(QSizeF(600, 760));
    QTest::qWait(20);
    EXPECT_EQ(form->width(), 600);
    EXPECT_EQ(form->mapToScene(QPointF(0, 0)).x(), 0); // exactly 600: no dividers, no side spaces
}
