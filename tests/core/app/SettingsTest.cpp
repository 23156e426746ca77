/*
 * Exercises Settings over a SettingsSuite backed by a JSON file in a temporary config folder. The
 * tests cover defaults on a fresh profile, tolerance of wrongly typed values, write round-trips
 * and their change signals, and changes made by another process. They also cover recovery from a
 * corrupt file, a full disk and a folder that cannot be used. Each test builds its own
 * TestEnvironment, so no files carry over between tests. Opening a second suite on the same path
 * shows what actually reached the file.
 */
#include "FileSizeLimit.h"
#include "TestEnvironment.h"
#include "settings/Settings.h"
#include "settings/SettingsSuite.h"
#include "util/ColorArchive.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
QString settingsPath(const TestEnvironment& env)
{
    return env.configHome() + QStringLiteral("/group.marblefox.quillora/settings.json");
}

// Creates the parent folders first, so a test can seed the settings file before any suite opens
// it. The file is closed when f goes out of scope.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

TEST(Settings, FreshInstallationReadsEveryDefault)
{
    TestEnvironment env;
    SettingsSuite suite(settingsPath(env));
    Settings s(&suite);
    EXPECT_EQ(s.theme(), "dynamicDefault");
    EXPECT_EQ(s.firstWeekday(), 1); // en_US starts the week on Sunday
    EXPECT_FALSE(s.showEndTimes());
    EXPECT_TRUE(s.showEventLines());
    EXPECT_TRUE(s.showThemeHeaderImage());
    EXPECT_EQ(s.numberOfMonthsBack(), 12);
    EXPECT_EQ(s.numberOfMonthsAhead(), 6);
    EXPECT_EQ(s.primarySortSetting(), 0);
    EXPECT_EQ(s.secondarySortSetting(), 1);
    EXPECT_EQ(s.defaultAlarm1(), -1);
    EXPECT_EQ(s.defaultAlarm2(), -1);
    EXPECT_DOUBLE_EQ(s.fontSizeMultiplier(), 1.0);
    EXPECT_DOUBLE_EQ(s.pastelEffect(), 0.0);
    EXPECT_TRUE(s.unselectedCalendarIds().isEmpty());
    EXPECT_TRUE(s.defaultCalendarId().isEmpty());
    EXPECT_FALSE(s.welcomeSeen());
    EXPECT_EQ(s.sessionCount(), 0);
    EXPECT_DOUBLE_EQ(s.dateLastReviewed(), 0.0);
    // The custom colours are stored as archived bytes, so their defaults are checked by
    // unarchiving them.
    const auto bg = std::get<Rgba>(ColorArchive::unarchiveColor(s.customBackgroundColorData()));
    EXPECT_EQ(bg, Rgba::fromBytes(199, 228, 211));
    const auto fg = std::get<Rgba>(ColorArchive::unarchiveColor(s.customFontColorData()));
    EXPECT_EQ(fg, Rgba::fromBytes(169, 48, 111));
    // Reading never writes defaults back.
    EXPECT_FALSE(QFile::exists(settingsPath(env)));
}

TEST(Settings, MistypedOrOutOfRangeValuesReadAsDefaultsAndStayStored)
{
    TestEnvironment env;
    // Every key here has the wrong type or a value outside its range: sort 7, firstWeekday 9, a
    // fractional session count, a list where text belongs, and a number among the vdir roots.
    const QByteArray stored = R"({
        "primarySortSetting": 7, "secondarySortSetting": 7, "numberOfMonthsBack": "twelve",
        "showEventLines": 0, "fontSizeMultiplier": true, "unselected_calendar_ids": "work",
        "default_calendar_id": 42, "welcomeSeen": "yes", "sessionCount": 2.5, "firstWeekday": 9,
        "theme": ["darkSpace"], "vdirRoots": ["/a", 3]
    })";
    writeFile(settingsPath(env), stored);
    SettingsSuite suite(settingsPath(env));
    Settings s(&suite);
    EXPECT_EQ(s.primarySortSetting(), 0);
    EXPECT_EQ(s.secondarySortSetting(), 1);
    EXPECT_EQ(s.numberOfMonthsBack(), 12);
    EXPECT_TRUE(s.showEventLines());
    EXPECT_DOUBLE_EQ(s.fontSizeMultiplier(), 1.0);
    EXPECT_TRUE(s.unselectedCalendarIds().isEmpty());
    EXPECT_TRUE(s.defaultCalendarId().isEmpty());
    EXPECT_FALSE(s.welcomeSeen());
    EXPECT_EQ(s.sessionCount(), 0);
    EXPECT_EQ(s.firstWeekday(), 1);
    EXPECT_EQ(s.theme(), "dynamicDefault");
    EXPECT_TRUE(s.vdirRoots().isEmpty());
    // Reading did not rewrite the file, so the bad values stay on disk byte for byte.
    QFile f(settingsPath(env));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), stored);
}

TEST(Settings, WritesRoundTripAndNotifyOnlyTheirKey)
{
    TestEnvironment env;
    SettingsSuite suite(settingsPath(env));
    Settings s(&suite);
    QSignalSpy themeSpy(&s, &Settings::themeChanged);
    QSignalSpy sortSpy(&s, &Settings::primarySortSettingChanged);
    s.setTheme(QStringLiteral("darkSpace"));
    s.setTheme(QStringLiteral("darkSpace")); // unchanged value: no second signal
    s.setUnselectedCalendarIds({QStringLiteral("a"), QStringLiteral("b")});
    s.setCustomFontColorData(QByteArray("\x01\x02", 2)); // not text: stored as base64
    EXPECT_EQ(themeSpy.count(), 1);
    EXPECT_EQ(sortSpy.count(), 0);

    // A second suite on the same path sees only what was saved to disk. This shows the writes were
    // saved and that non-text bytes come back intact.
    SettingsSuite again(settingsPath(env));
    Settings s2(&again);
    EXPECT_EQ(s2.theme(), "darkSpace");
    EXPECT_EQ(s2.unselectedCalendarIds(), (QStringList{"a", "b"}));
    EXPECT_EQ(s2.customFontColorData(), QByteArray("\x01\x02", 2));
}

TEST(Settings, WriteByAnotherProcessReachesBoundViews)
{
    TestEnvironment env;
    SettingsSuite suite(settingsPath(env));
    Settings s(&suite);
    s.setSessionCount(1);
    QSignalSpy themeSpy(&s, &Settings::themeChanged);
    QSignalSpy countSpy(&s, &Settings::sessionCountChanged);
    // Another program rewrites the file (atomically, as editors and other instances do).
    SettingsSuite other(settingsPath(env));
    // A temporary Settings over a second suite writes the theme. The first instance must notice
    // the file change by itself within three seconds and signal only the key that changed.
    Settings(&other).setTheme(QStringLiteral("lightLeopard"));
    EXPECT_TRUE(themeSpy.wait(3000));
    EXPECT_EQ(s.theme(), "lightLeopard");
    EXPECT_EQ(countSpy.count(), 0);
}

TEST(Settings, CorruptFileIsMovedAsideUntouchedAndDefaultsApply)
{
    TestEnvironment env;
    const QByteArray garbage = "{ \"theme\": \"darkSpace\", oops";
    writeFile(settingsPath(env), garbage);
    SettingsSuite suite(settingsPath(env));
    Settings s(&suite);
    // The suite still opens after moving the bad file aside under a "corrupt-" suffix, so later
    // writes start a new file.
    EXPECT_TRUE(suite.isOpen());
    EXPECT_EQ(s.theme(), "dynamicDefault");
    const QStringList aside = QDir(QFileInfo(settingsPath(env)).absolutePath())
                                  .entryList({QStringLiteral("settings.json.corrupt-*")});
    ASSERT_EQ(aside.size(), 1);
    QFile kept(QFileInfo(settingsPath(env)).absolutePath() + "/" + aside.first());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), garbage);
    s.setWelcomeSeen(true);
    // Reading the key from a new suite shows the write landed in the new file.
    EXPECT_TRUE(SettingsSuite(settingsPath(env)).value("welcomeSeen").toBool());
}

// A save cut short by a full disk (here the file size limit) keeps the file byte for byte, leaves
// no temporary file, reads back what the file holds, and says why.
TEST(Settings, FullDiskKeepsTheFileAndTheStoredValues)
{
    TestEnvironment env;
    const QByteArray stored = "{\n    \"sessionCount\": 3,\n    \"theme\": \"darkSpace\"\n}\n";
    writeFile(settingsPath(env), stored);
    SettingsSuite suite(settingsPath(env));
    Settings s(&suite);
    ASSERT_EQ(s.theme(), "darkSpace");

    // Writes are capped at 20 bytes, too few for the new JSON, so the save fails inside the
    // lambda. The lambda reports the error message and the theme as read back afterwards.
    const QString answer = runWithFileSizeLimit(20, [&] {
        QString reported = QStringLiteral("no error reported");
        QObject::connect(&suite, &SettingsSuite::writeFailed, [&](const FileWriteError& e) { reported = e.message(); });
        s.setTheme(QStringLiteral("lightLeopard"));
        return reported + QStringLiteral(" | ") + s.theme();
    });
    // After the failed save the theme reads back as the file still holds it, not as the value just
    // set.
    EXPECT_EQ(answer.toStdString(), QStringLiteral("cannot write %1: disk full | darkSpace").arg(settingsPath(env)).toStdString());
    QFile f(settingsPath(env));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(), stored.toStdString());
    // Only settings.json remains, hidden entries included, so the failed save left no temporary
    // file.
    EXPECT_EQ(QDir(QFileInfo(settingsPath(env)).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(' ').toStdString(),
              "settings.json");

    // With room the same change is saved.
    EXPECT_EQ(runWithFileSizeLimit(1 << 20, [&] {
        // With a limit of 1 MiB there is room, and the same setTheme call now saves.
        s.setTheme(QStringLiteral("lightLeopard"));
        return s.theme();
    }).toStdString(), "lightLeopard");
    EXPECT_EQ(SettingsSuite(settingsPath(env)).value("theme").toString(), QStringLiteral("lightLeopard"));
}

TEST(Settings, UnwritableFolderGivesDefaultsAndDropsWrites)
{
    // Root bypasses the 0500 mode, so the suite would open and the test would prove nothing.
    if (geteuid() == 0)
        GTEST_SKIP() << "root ignores folder permissions";
    TestEnvironment env;
    const QString folder = QFileInfo(settingsPath(env)).absolutePath();
    QDir().mkpath(folder);
    writeFile(settingsPath(env), R"({"welcomeSeen": true})");
    // Mode 0500 leaves the folder readable but not writable. The suite does not open, so even the
    // stored welcomeSeen true reads as false.
    ASSERT_EQ(chmod(folder.toLocal8Bit().constData(), 0500), 0);
    SettingsSuite suite(settingsPath(env));
    Settings s(&suite);
    EXPECT_FALSE(suite.isOpen());
    EXPECT_FALSE(s.welcomeSeen());
    s.setTheme(QStringLiteral("darkSpace"));
    // A closed suite drops writes, so the theme stays at its default.
    EXPECT_EQ(s.theme(), "dynamicDefault");
    // Restores write permission so the temporary folder can be removed.
    chmod(folder.toLocal8Bit().constData(), 0700);
}

TEST(Settings, FolderThatIsAFileClosesTheSuite)
{
    TestEnvironment env;
    // The config folder's place is taken by a file: works as root too.
    writeFile(env.configHome() + "/group.marblefox.quillora", "not a folder");
    SettingsSuite suite(settingsPath(env));
    Settings s(&suite);
    EXPECT_FALSE(suite.isOpen());
    // The write is dropped, so reading the flag back still gives false.
    s.setWelcomeSeen(true);
    EXPECT_FALSE(s.welcomeSeen());
}
