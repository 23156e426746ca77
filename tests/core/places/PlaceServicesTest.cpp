// The place services against local servers: completions, geocoding and reverse geocoding,
// what every request carries, the disk cache, bad answers, and the switch that turns them off.
#include "LocalHttpServer.h"
#include "TestEnvironment.h"
#include "places/GeoUriHandler.h"
#include "places/online/LocationSearchService.h"
#include "places/PhotonPlaces.h"
#include "places/online/PlaceGeocoder.h"
#include "places/online/PlaceNetwork.h"
#include "settings/PlaceSettings.h"
#include "settings/Settings.h"
#include "settings/SettingsSuite.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

using Response = LocalHttpServer::Response;

// A Photon answer with one place. The fields are title, city, country, latitude and longitude, as
// the geocoder test reads 52.5163 back as latitude.
const QByteArray kBerlin = LocalHttpServer::photonBody({ { QStringLiteral("Brandenburger Tor"),
    QStringLiteral("Berlin"), QStringLiteral("Deutschland"), 52.5163, 13.3777 } });

// Fully decoded so the query compares as typed, with blanks and commas instead of percent codes.
QString queryOf(const LocalHttpServer::Request& r, const char* key)
{
    return QUrlQuery(r.url).queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded);
}

/// Settings pointing the services at a local server, and the network door over them.
struct Services {
    // Points the place endpoint at the local server, so every request in a test reaches handler.
    // It cuts the timeout to 400 ms so stalled answers fail quickly.
    explicit Services(std::function<Response(const LocalHttpServer::Request&)> handler)
        : server(std::move(handler))
    {
        network.placeSettings()->setPlaceSearchEndpoint(server.baseUrl());
        network.setTimeoutMs(400);
    }
    // Runs the event loop until done holds, giving up after ms.
    bool wait(const std::function<bool()>& done, int ms = 3000) { return QTest::qWaitFor(done, ms); }

    // Members are built in declaration order, and each one uses those above it: env's folders for
    // the settings file and cache, suite for settings, settings for network.
    TestEnvironment env;
    SettingsSuite suite { env.configHome() + QStringLiteral("/settings.json") };
    Settings settings { &suite };
    LocalHttpServer server;
    PlaceNetwork network { &settings, env.cacheHome() + QStringLiteral("/quillora/places") };
};

TEST(PlaceSettings, DefaultsAndMistypedValuesReadAsTheRealServicesTurnedOn)
{
    TestEnvironment env;
    SettingsSuite suite(env.configHome() + QStringLiteral("/settings.json"));
    PlaceSettings fresh(&suite);
    EXPECT_EQ(fresh.placeSearchEndpoint(), QStringLiteral("https://photon.komoot.io"));
    EXPECT_EQ(fresh.mapTileUrl(), QStringLiteral("https://tile.openstreetmap.org/{z}/{x}/{y}.png"));
    EXPECT_TRUE(fresh.onlinePlaceServices());
    // A number, a blank URL and a string where a boolean belongs all read as the defaults.
    suite.setValue(QStringLiteral("placeSearchEndpoint"), 1);
    suite.setValue(QStringLiteral("mapTileUrl"), QStringLiteral(" "));
    suite.setValue(QStringLiteral("onlinePlaceServices"), QStringLiteral("no"));
    EXPECT_EQ(fresh.placeSearchEndpoint(), PlaceSettings::defaultPlaceSearchEndpoint());
    EXPECT_EQ(fresh.mapTileUrl(), PlaceSettings::defaultMapTileUrl());
    EXPECT_TRUE(fresh.onlinePlaceServices());
    // Switching off is stored in the suite: a fresh PlaceSettings over it reads false.
    fresh.setOnlinePlaceServices(false);
    EXPECT_FALSE(PlaceSettings(&suite).onlinePlaceServices());
}

TEST(PhotonPlaces, TitlesSubtitlesAndAddressesComeFromTheProperties)
{
    // Photon gives coordinates longitude first, so [13.3777,52.5163] yields latitude 52.5163.
    const QByteArray body = R"({"type":"FeatureCollection","features":[
      {"geometry":{"coordinates":[13.3777,52.5163]},"properties":{"name":"Brandenburger Tor","street":"Pariser Platz",
       "postcode":"10117","city":"Berlin","country":"Deutschland"}},
      {"geometry":{"coordinates":[13.4,52.5]},"properties":{"street":"Unter den Linden","housenumber":"1",
       "postcode":"10117","city":"Berlin","country":"Deutschland"}},
      {"geometry":{"coordinates":[200,95]},"properties":{"name":"Nowhere"}},
      {"geometry":{"coordinates":[1,2]},"properties":{}}]})";
    const auto places = PhotonPlaces::parse(body);
    ASSERT_TRUE(places);
    ASSERT_EQ(places->size(), 3) << "a feature without any name is left out";
    EXPECT_EQ(places->at(0).title, QStringLiteral("Brandenburger Tor"));
    // The subtitle joins the street, the postcode with the city, and the country with commas.
    EXPECT_EQ(places->at(0).subtitle, QStringLiteral("Pariser Platz, 10117 Berlin, Deutschland"));
    EXPECT_DOUBLE_EQ(places->at(0).latitude, 52.5163);
    // Without a name, the title is street and house number, and the street then leaves the
    // subtitle.
    EXPECT_EQ(places->at(1).title, QStringLiteral("Unter den Linden 1"));
    EXPECT_EQ(places->at(1).subtitle, QStringLiteral("10117 Berlin, Deutschland"));
    EXPECT_EQ(places->at(1).postalAddress, QStringLiteral("Unter den Linden 1\n10117 Berlin\nDeutschland"));
    // [200,95] lies outside the longitude and latitude ranges, so the place stays but without a
    // coordinate.
    EXPECT_FALSE(places->at(2).hasCoordinate) << "a coordinate out of range is dropped";
    EXPECT_TRUE(places->at(2).subtitle.isEmpty());

    // Bodies that are empty, not JSON, cut off, an array or an object without features give no
    // result.
    for (const char* bad : { "", "<html>", "{\"features\":[", "[1,2]", "{\"type\":\"FeatureCollection\"}" })
        EXPECT_FALSE(PhotonPlaces::parse(bad)) << bad;
    // placeText joins title and subtitle with a blank even when the subtitle is empty.
    EXPECT_EQ(LocationSearchService::placeText(QStringLiteral("Tor"), QString()), QStringLiteral("Tor "));
}

TEST(LocationSearchService, FastTypingMakesOneRequestAndTheCompletionsKeepTheirOrder)
{
    Services s([](const LocalHttpServer::Request&) {
        return Response { .body = LocalHttpServer::photonBody({ { QStringLiteral("Brandenburger Tor"), QStringLiteral("Berlin"),
                                                                   QStringLiteral("Deutschland"), 52.5, 13.4 },
            { QStringLiteral("Brandenburg"), QString(), QStringLiteral("Deutschland"), 52.4, 12.5 } }) };
    });
    LocationSearchService search;
    // Edits closer than 50 ms merge, so the four below send one request, for the last text.
    search.setCoalesceMs(50);
    search.setNetwork(&s.network);
    for (const char* typed : { "B", "Br", "Bra", "Bran" })
        search.setSearchQuery(QString::fromLatin1(typed));
    ASSERT_TRUE(s.wait([&] { return search.completions().size() == 2; }));
    ASSERT_EQ(s.server.requests.size(), 1);
    const auto& r = s.server.requests.first();
    EXPECT_EQ(r.url.path(), QStringLiteral("/api"));
    EXPECT_EQ(queryOf(r, "q"), QStringLiteral("Bran"));
    // Every request names the application and its version in the User-Agent.
    EXPECT_TRUE(r.userAgent.startsWith("Quillora/" QUILLORA_VERSION)) << r.userAgent.constData();
    const QVariantMap first = search.completions().first().toMap();
    EXPECT_EQ(first.value(QStringLiteral("title")).toString(), QStringLiteral("Brandenburger Tor"));
    EXPECT_EQ(first.value(QStringLiteral("subtitle")).toString(), QStringLiteral("Berlin, Deutschland"));

    // Clearing the field empties the list at once without asking the server. The 150 ms wait
    // outlasts the 50 ms merge window.
    search.setSearchQuery(QString());
    EXPECT_TRUE(search.completions().isEmpty());
    QTest::qWait(150);
    EXPECT_EQ(s.server.requests.size(), 1) << "an empty field asks nothing";
}

TEST(LocationSearchService, AnOutdatedAnswerNeverReplacesTheNewerOne)
{
    Services s([](const LocalHttpServer::Request& r) {
        const bool old = queryOf(r, "q") == QLatin1String("old");
        // The old query is answered 300 ms late, after the new one.
        return Response { .body = LocalHttpServer::photonBody({ { queryOf(r, "q"), QString(), QString(), 1, 2 } }),
            .delayMs = old ? 300 : 0 };
    });
    LocationSearchService search;
    search.setCoalesceMs(0);
    search.setNetwork(&s.network);
    search.setSearchQuery(QStringLiteral("old"));
    // Waits until the old request has reached the server, so both are in flight together.
    ASSERT_TRUE(s.wait([&] { return s.server.requests.size() == 1; }));
    search.setSearchQuery(QStringLiteral("new"));
    ASSERT_TRUE(s.wait([&] { return !search.completions().isEmpty(); }));
    // By now the late answer to old has arrived too; the list must still show new.
    QTest::qWait(500);
    EXPECT_EQ(search.completions().first().toMap().value(QStringLiteral("title")).toString(), QStringLiteral("new"));
}

TEST(LocationSearchService, WhileHeldTheListWaitsAndTheLatestAnswerComesWhenLetGo)
{
    Services s([](const LocalHttpServer::Request& r) {
        return Response { .body = LocalHttpServer::photonBody({ { queryOf(r, "q"), QString(), QString(), 1, 2 } }) };
    });
    LocationSearchService search;
    search.setCoalesceMs(0);
    search.setNetwork(&s.network);
    const auto title = [&] { return search.completions().value(0).toMap().value(QStringLiteral("title")).toString(); };
    search.setSearchQuery(QStringLiteral("one"));
    ASSERT_TRUE(s.wait([&] { return title() == QLatin1String("one"); }));

    QSignalSpy changed(&search, &LocationSearchService::completionsChanged);
    // While held, answers are kept aside and completionsChanged stays silent. isBusy turning false
    // marks each answer as received.
    search.setHeld(true);
    for (const char* typed : { "two", "three" }) {
        search.setSearchQuery(QString::fromLatin1(typed));
        ASSERT_TRUE(s.wait([&] { return !search.isBusy(); }));
    }
    search.setSearchQuery(QString()); // a cleared field waits too
    EXPECT_EQ(title(), QStringLiteral("one"));
    EXPECT_EQ(changed.count(), 0);
    search.setSearchQuery(QStringLiteral("four"));
    ASSERT_TRUE(s.wait([&] { return !search.isBusy(); }));
    // Letting go shows only the last answer, four, with a single change signal, skipping two and
    // three.
    search.setHeld(false);
    EXPECT_EQ(title(), QStringLiteral("four"));
    EXPECT_EQ(changed.count(), 1) << "only the latest answer replaces the list";

    // Held with nothing new: letting go changes nothing; the screen going away forgets a waiting answer.
    search.setHeld(true);
    search.setHeld(false);
    EXPECT_EQ(changed.count(), 1);
    search.setHeld(true);
    search.setSearchQuery(QStringLiteral("five"));
    ASSERT_TRUE(s.wait([&] { return !search.isBusy(); }));
    // Removing the network drops the waiting answer five, so letting go leaves the list empty.
    search.setNetwork(nullptr);
    search.setHeld(false);
    EXPECT_TRUE(search.completions().isEmpty());
}

TEST(PlaceGeocoder, FindsTheFirstPlaceWithACoordinateAndAsksOnlyOnceThanksToTheCache)
{
    Services s([](const LocalHttpServer::Request&) { return Response { .body = kBerlin }; });
    {
        PlaceGeocoder geocoder;
        geocoder.setNetwork(&s.network);
        // The line break and extra blank are folded to "Pariser Platz, Berlin" before the query is
        // sent.
        geocoder.geocode(QStringLiteral("Pariser Platz,\n Berlin"));
        ASSERT_TRUE(s.wait([&] { return geocoder.found(); }));
        EXPECT_DOUBLE_EQ(geocoder.latitude(), 52.5163);
        EXPECT_DOUBLE_EQ(geocoder.longitude(), 13.3777);
        EXPECT_EQ(queryOf(s.server.requests.first(), "q"), QStringLiteral("Pariser Platz, Berlin"));
    }
    PlaceNetwork again(&s.settings, s.env.cacheHome() + QStringLiteral("/quillora/places"));
    PlaceGeocoder geocoder;
    geocoder.setNetwork(&again);
    geocoder.geocode(QStringLiteral("Pariser Platz,\n Berlin"));
    ASSERT_TRUE(s.wait([&] { return geocoder.found(); }));
    // Same query and same cache folder, so the server sees no second request.
    EXPECT_EQ(s.server.requests.size(), 1) << "the second answer comes from the disk cache";
}

TEST(PlaceGeocoder, BadAnswersGiveNoPlaceAndOneLine)
{
    struct Case {
        const char* name;
        Response response;
        bool line;
    };
    // line marks failures that print one line on stdout. Answers that are valid but yield no
    // usable place print nothing.
    const QList<Case> cases {
        { "not JSON", Response { .contentType = "text/html", .body = "<html>busy</html>" }, true },
        { "truncated", Response { .body = kBerlin, .truncate = true }, true },
        { "server error", Response { .status = 500, .body = "{}" }, true },
        { "stalled", Response { .stall = true }, true },
        { "redirect to another host",
            Response { .status = 302, .headers = { { "Location", "http://localhost.invalid/api?q=x" } } }, true },
        { "coordinate out of range",
            Response { .body = LocalHttpServer::photonBody({ { QStringLiteral("Pole"), QString(), QString(), 91, 0 } }) },
            false },
        { "no place", Response { .body = LocalHttpServer::photonBody({}) }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh server, settings and network per case, so request counts start at zero.
        Services s([&](const LocalHttpServer::Request&) { return c.response; });
        PlaceGeocoder geocoder;
        geocoder.setNetwork(&s.network);
        testing::internal::CaptureStdout();
        geocoder.geocode(QStringLiteral("Somewhere"));
        QTest::qWait(800); // longer than the 400 ms timeout
        const QString out = QString::fromStdString(testing::internal::GetCapturedStdout());
        EXPECT_FALSE(geocoder.found());
        EXPECT_EQ(s.server.requests.size(), 1);
        if (c.line) {
            EXPECT_EQ(out.count(QLatin1Char('\n')), 1) << qPrintable(out);
        } else {
            EXPECT_TRUE(out.isEmpty()) << qPrintable(out);
        }
    }
}

TEST(PlaceNetwork, ARedirectOnTheSameHostIsFollowed)
{
    Services s([](const LocalHttpServer::Request& r) {
        // The first path answers with a relative Location, which stays on the same host and is
        // followed: two requests in all.
        if (r.url.path() == QLatin1String("/api"))
            return Response { .status = 301, .headers = { { "Location", "/v2/api?q=x" } } };
        return Response { .body = kBerlin };
    });
    PlaceGeocoder geocoder;
    geocoder.setNetwork(&s.network);
    geocoder.geocode(QStringLiteral("x"));
    ASSERT_TRUE(s.wait([&] { return geocoder.found(); }));
    EXPECT_EQ(s.server.requests.size(), 2);
}

TEST(PlaceNetwork, NothingIsSentWhileTheOnlineServicesAreOff)
{
    Services s([](const LocalHttpServer::Request&) { return Response { .body = kBerlin }; });
    // Turned off before anything is asked, so every entry point below must stay quiet.
    s.network.setOnline(false);
    LocationSearchService search;
    search.setCoalesceMs(0);
    search.setNetwork(&s.network);
    search.setSearchQuery(QStringLiteral("Pariser Platz"));
    PlaceGeocoder geocoder;
    geocoder.setNetwork(&s.network);
    geocoder.geocode(QStringLiteral("Pariser Platz"));
    geocoder.reverseGeocode(52.5, 13.4);
    bool called = false;
    // get refuses at once by returning nullptr, and never calls back.
    EXPECT_EQ(s.network.get(QUrl(s.server.baseUrl() + QStringLiteral("/1/2/3.png")), false,
                  [&](const PlaceNetwork::Result&) { called = true; }),
        nullptr);
    // Gives any request or callback time to surface before the checks.
    QTest::qWait(300);
    EXPECT_TRUE(s.server.requests.isEmpty());
    EXPECT_FALSE(geocoder.found());
    EXPECT_TRUE(search.completions().isEmpty());
    EXPECT_FALSE(called);
}

} // namespace

namespace {

/// The answer of `askForGeoUriHandler`, waited for; nullopt when none came within 5 s.
std::optional<bool> askedGeoUriHandler(int timeoutMs = 2000)
{
    QObject context;
    std::optional<bool> answer;
    int answers = 0;
    // Records the answer and counts calls, so a second callback would show.
    askForGeoUriHandler(&context, [&](bool named) { answer = named, ++answers; }, timeoutMs);
    // The answer must come later from the event loop, not within askForGeoUriHandler itself.
    EXPECT_FALSE(answer.has_value()) << "answered later, not before the call returns";
    QTest::qWaitFor([&] { return answer.has_value(); }, 5000);
    // A short extra wait lets a late second answer arrive before the count is checked.
    QTest::qWait(50);
    EXPECT_LE(answers, 1);
    return answer;
}

TEST(GeoUriHandler, OnlyAnApplicationNamedForGeoLinksCounts)
{
    TestEnvironment env;
    // With no desktop file and no mimeapps.list in the test home, no application is named.
    EXPECT_EQ(askedGeoUriHandler(), false) << "a fresh home names none";
    QDir().mkpath(env.dataHome() + QStringLiteral("/applications"));
    QDir().mkpath(env.configHome());
    QFile desktop(env.dataHome() + QStringLiteral("/applications/maps.desktop"));
    ASSERT_TRUE(desktop.open(QIODevice::WriteOnly));
    // An application that declares the geo scheme, made its default in mimeapps.list below.
    desktop.write("[Desktop Entry]\nType=Application\nName=Maps\nExec=true %u\nMimeType=x-scheme-handler/geo;\n");
    desktop.close();
    QFile list(env.configHome() + QStringLiteral("/mimeapps.list"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("[Default Applications]\nx-scheme-handler/geo=maps.desktop\n");
    list.close();
    EXPECT_EQ(askedGeoUriHandler(), true);
}

// A query that cannot run or takes too long counts as no application, and the wait for it
// does not block.
TEST(GeoUriHandler, AMissingOrHangingQueryCountsAsNone)
{
    TestEnvironment env;
    // Saved so each case can put PATH back after pointing it at bin alone.
    const QByteArray path = qgetenv("PATH");
    const QString bin = env.root() + QStringLiteral("/bin");
    QDir().mkpath(bin);
    struct Case {
        const char* name;
        QByteArray script; ///< xdg-mime on the path; empty: none
    } cases[] = {
        {"no xdg-mime", {}},
        {"hanging", "#!/bin/sh\nexec /bin/sleep 30\n"},
        {"failing", "#!/bin/sh\necho maps.desktop\nexit 3\n"},
    };
    for (const Case& c : cases) {
        // Removes the script of the case before, so the first case finds no xdg-mime.
        QFile::remove(bin + QStringLiteral("/xdg-mime"));
        if (!c.script.isEmpty()) {
            QFile script(bin + QStringLiteral("/xdg-mime"));
            ASSERT_TRUE(script.open(QIODevice::WriteOnly));
            script.write(c.script);
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // PATH holds only bin, so the query can run just the script written here, or nothing.
        qputenv("PATH", QFile::encodeName(bin));
        QElapsedTimer timer;
        timer.start();
        // The 300 ms limit must end the hanging case. A failing exit counts as none, even though
        // it printed a name.
        EXPECT_EQ(askedGeoUriHandler(300), false) << c.name;
        // Three seconds bounds the whole wait, far below the 30 s sleep.
        EXPECT_LT(timer.elapsed(), 3000) << c.name;
        qputenv("PATH", path);
    }
}

} // namespace
