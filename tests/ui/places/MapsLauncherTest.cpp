// The location settings: opened through GNOME's settings program where it is installed; on
// other desktops there is no page to open, and the settings buttons are not offered.
#include "TestEnvironment.h"
#include "places/ui/MapsLauncher.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(MapsLauncher, LocationSettingsOpenOnlyWhereASettingsProgramIsInstalled)
{
    TestEnvironment env;
    // PATH is saved so it can be restored right after the launcher is built.
    const QByteArray path = qgetenv("PATH");
    const QString bin = env.root() + QStringLiteral("/bin");
    const QString called = env.root() + QStringLiteral("/called");
    QDir().mkpath(bin);
    // The stub is written in the first pass and removed at the start of the second.
    for (const bool installed : {true, false}) {
        QFile::remove(bin + QStringLiteral("/gnome-control-center"));
        if (installed) {
            QFile program(bin + QStringLiteral("/gnome-control-center"));
            ASSERT_TRUE(program.open(QIODevice::WriteOnly));
            // The stub shell script writes its arguments into the `called` file. That shows both
            // that it was started and what it was given.
            program.write("#!/bin/sh\necho \"$@\" > '" + QFile::encodeName(called) + "'\n");
            program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // During construction PATH holds only the stub's folder. Because PATH is restored before
        // canOpenLocationSettings is asked, the launcher must look for the program when it is
        // constructed.
        qputenv("PATH", QFile::encodeName(bin));
        MapsLauncher launcher;
        qputenv("PATH", path);
        EXPECT_EQ(launcher.canOpenLocationSettings(), installed);
        launcher.openLocationSettings();
        if (installed) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(called); }, 5000));
            // A short pause lets the script finish writing once the file first appears.
            QTest::qWait(100);
            QFile args(called);
            ASSERT_TRUE(args.open(QIODevice::ReadOnly));
            EXPECT_EQ(args.readAll().trimmed(), "location");
            // The file is removed so the second pass, with nothing installed, starts without it.
            args.remove();
        } else {
            // With nothing to wait for, a fixed pause gives any wrongly started program time to
            // leave its file.
            QTest::qWait(200);
            EXPECT_FALSE(QFile::exists(called)) << "nothing is started";
        }
    }
}

} // namespace
