// The current position from a recorded NMEA log, turned into a one-line address by the
// local reverse-geocoding server.
#include "LocalHttpServer.h"
#include "TestEnvironment.h"
#include "places/online/LocationManager.h"
#include "places/online/PlaceNetwork.h"
#include "settings/PlaceSettings.h"
#include "settings/Settings.h"
#include "settings/SettingsSuite.h"

#include <QFile>
#include <QNmeaPositionInfoSource>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

// Builds a source that replays the NMEA log in simulation mode, checking for updates every 100 ms.
// The QFile has the source as its parent, so the file is deleted along with the source. The file
// is opened read-only before it is handed to the source.
QNmeaPositionInfoSource* nmeaLog(const QString& file)
{
    auto* source = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode);
    auto* device = new QFile(file, source);
    device->open(QIODevice::ReadOnly);
    source->setDevice(device);
    source->setUpdateInterval(100);
    return source;
}

TEST(LocationManager, TheFirstFixBecomesOneAddressLineAndLaterFixesAreNotRead)
{
    TestEnvironment env;
    SettingsSuite suite(env.configHome() + QStringLiteral("/settings.json"));
    Settings settings(&suite);
    // Every request gets the same one-feature answer, so any reverse lookup yields this address.
    // The street has a doubled space, and the expected line "Unter den Linden" has a single space.
    LocalHttpServer server([](const LocalHttpServer::Request&) {
        return LocalHttpServer::Response { .body = R"({"type":"FeatureCollection","features":[{"geometry":
            {"coordinates":[13.39,52.518]},"properties":{"street":"Unter den  Linden","housenumber":"5",
            "postcode":"10117","city":"Berlin","country":"Deutschland"}}]})" };
    });
    PlaceNetwork network(&settings, env.cacheHome());
    // Points the place search at the local server, so reverse lookups reach this stub.
    network.placeSettings()->setPlaceSearchEndpoint(server.baseUrl());

    LocationManager manager;
    manager.setNetwork(&network);
    // Captures stdout across start and both waits, so the authorization, location-update and
    // address lines can be counted afterwards.
    testing::internal::CaptureStdout();
    manager.start(nmeaLog(TestEnvironment::dataFile(QStringLiteral("positions.nmea"))));
    EXPECT_TRUE(manager.isAuthorized());
    // Waits up to 5 s for the first address. The extra 1.5 s gives a later fix time to show up as
    // a second request or a second update line, if it were read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !manager.lastAddressString().isEmpty(); }, 5000));
    QTest::qWait(1500); // the log's second fix comes a second later
    const QString out = QString::fromStdString(testing::internal::GetCapturedStdout());

    EXPECT_EQ(manager.lastAddressString(), QStringLiteral("Unter den Linden 5 10117 Berlin Deutschland"));
    // Exactly one request means only the first fix was geocoded.
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_EQ(server.requests.first().url.path(), QStringLiteral("/reverse"));
    // The lat sent to the server must be the fix's latitude, within 0.001.
    EXPECT_NEAR(QUrlQuery(server.requests.first().url).queryItemValue(QStringLiteral("lat")).toDouble(), 52.518, 0.001);
    ASSERT_TRUE(manager.lastLocation());
    EXPECT_NEAR(manager.lastLocation()->longitude(), 13.39, 0.001);
    EXPECT_TRUE(out.contains(QStringLiteral("locationManager(_:didChangeAuthorization:) authorizedWhenInUse\n")));
    // One update line confirms the later fix was never delivered.
    EXPECT_EQ(out.count(QStringLiteral("locationManager(_:didUpdateLocations:) ")), 1) << qPrintable(out);
    EXPECT_TRUE(out.endsWith(QStringLiteral("Unter den Linden 5 10117 Berlin Deutschland\n"))) << qPrintable(out);
}

TEST(LocationManager, WithoutAPositionSourceAccessIsMissing)
{
    LocationManager manager;
    testing::internal::CaptureStdout();
    // A null source prints the restricted status right away, and the manager stays unauthorized.
    manager.start(nullptr);
    EXPECT_EQ(QString::fromStdString(testing::internal::GetCapturedStdout()),
        QStringLiteral("locationManager(_:didChangeAuthorization:) restricted\n"));
    EXPECT_FALSE(manager.isAuthorized());
    EXPECT_EQ(manager.locationStatus(), int(LocationManager::restricted));
}

} // namespace
