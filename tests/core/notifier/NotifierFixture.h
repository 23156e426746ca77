#pragma once

#include "PrivateSessionBus.h"
#include "TestEnvironment.h"
#include "calendar/EventStoreSingleton.h"
#include "notifier/AlarmNotifier.h"
#include "settings/Settings.h"
#include "settings/SettingsSuite.h"

#include <QDateTime>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <memory>

/// One calendar folder, the store over it, and the notifier on a private session bus with a
/// recording notification server; the clock is fixed on 6 May 2026 in Berlin.
class NotifierFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    /// 6 May 2026 at `hhmm` ("09:45") in Berlin, or another day with "2026-05-07 09:45".
    static QDateTime at(const QString& when);
    static void setNow(const QString& when);

    /// Writes one calendar file (replacing it atomically, as editors do) holding `vevents`.
    QString writeEvent(const QString& name, const QByteArray& vevents);
    /// A one-hour event from `start` ("20260506T100000", Berlin) with an alarm `trigger`.
    static QByteArray meeting(const QByteArray& start, const QByteArray& trigger = "-PT15M");

    void openStore();
    void startNotifier();
    void restartNotifier();
    /// Lets the bus deliver what is on its way; true once at least `count` were shown.
    bool waitForShown(int count);
    /// How many were shown once what is on its way has arrived.
    int shownAfterSettling();

    static PrivateSessionBus* bus;
    TestEnvironment env;
    QString calFolder;
    QString statePath;
    std::unique_ptr<SettingsSuite> suite;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<EventStoreSingleton> store;
    std::unique_ptr<RecordingNotifications> server;
    std::unique_ptr<AlarmNotifier> notifier;
    QList<QPair<QString, QDateTime>> opened;
};
