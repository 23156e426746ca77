// The location editor opened from the event editor, and the event dialog's link and map,
// against local place and tile servers; and the switch that keeps them all offline.
#include "EventDialogFixture.h"
#include "LocalHttpServer.h"

#include "places/online/LocationSearchService.h"
#include "places/online/PlaceNetwork.h"
#include "settings/PlaceSettings.h"
#include "settings/Settings.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QImage>
#include <QQmlContext>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

using F = EventsListFixture;
using Response = LocalHttpServer::Response;

// Encodes a 256×256 single-colour image as PNG in memory. The server sends it for every tile
// request so the map has something to draw.
QByteArray tilePng()
{
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(QColor(0x99, 0xcc, 0x99));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

/// Records the web addresses the app asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Every URL the handler received, in order of arrival.
    QList<QUrl> opened;
public slots:
    // The slot's name has to match the "open" member name passed to
    // QDesktopServices::setUrlHandler.
    void open(const QUrl& url) { opened << url; }
};

/// The event dialog over one calendar, with the place services pointed at a local server
/// that answers searches, geocoding and tiles.
struct PlacesFixture : EventDialogFixture {
    PlacesFixture()
    {
        // `server` is a member, so it is already listening when the constructor body runs and its
        // baseUrl is valid here.
        placeNetwork->placeSettings()->setPlaceSearchEndpoint(server.baseUrl());
        // The {z}/{x}/{y} template makes every tile request arrive under /tiles/. That path is
        // what the server handler and the zoom check test for.
        placeNetwork->placeSettings()->setMapTileUrl(server.baseUrl() + QStringLiteral("/tiles/{z}/{x}/{y}.png"));
        placeNetwork->setOnline(true);
        vdir.addCalendar(QStringLiteral("work"), QStringLiteral("Work"), QStringLiteral("#3366CC"));
    }
    // Adds the event and, when a location is given, inserts a LOCATION line before SUMMARY by
    // plain text replacement. The caller passes the value already in iCalendar form, with a comma
    // written as backslash-comma.
    QString addEvent(const QByteArray& location = {})
    {
        const QString file = vdir.addEvent(QStringLiteral("work"), QStringLiteral("review"), QStringLiteral("Review"),
            QStringLiteral("20260302T140000"), QStringLiteral("20260302T150000"));
        if (!location.isEmpty()) {
            QByteArray text = VdirFixture::readFile(file);
            text.replace("SUMMARY:", "LOCATION:" + location + "\r\nSUMMARY:");
            VdirFixture::writeFile(file, text);
        }
        return file;
    }
    void openEditor()
    {
        openDialog(QStringLiteral("Review"));
        tap("editButton");
        // The editor counts as open only once its bar exists and is visible.
        ASSERT_TRUE(waitFor([&] { return inDialog("editorBar") && inDialog("editorBar")->isVisible(); }));
    }
    void openLocationEditor()
    {
        tap("locationRow");
        // The location editor counts as open once its search input holds active focus.
        ASSERT_TRUE(waitFor([&] { QQuickItem* i = inDialog("searchInput"); return i && i->hasActiveFocus(); }));
    }
    bool locationEditorOpen() const
    {
        QQuickItem* editor = inDialog("locationEditorContent");
        return editor && editor->isVisible();
    }
    QObject* draft() const { return dialog()->property("draft").value<QObject*>(); }
    // The request paths in order of arrival. The tests use them to tell place searches (/api) from
    // tile requests.
    QStringList paths() const
    {
        QStringList list;
        for (const auto& r : server.requests)
            list << r.url.path();
        return list;
    }

    /// A test's own answers; where it gives none, the default ones below.
    std::function<std::optional<Response>(const LocalHttpServer::Request&)> answer;
    // Tries the test's own answer first and falls back only when it returns nullopt. After that,
    // /tiles/ paths get the PNG and every other request gets the same two places, the second with
    // no city or country. The lambda reads `answer` through `this`, so a test can set it after
    // construction.
    LocalHttpServer server { [this](const LocalHttpServer::Request& r) {
        if (answer)
            if (std::optional<Response> own = answer(r))
                return *own;
        if (r.url.path().startsWith(QLatin1String("/tiles/")))
            return Response { .contentType = "image/png", .body = tilePng() };
        return Response { .body = LocalHttpServer::photonBody({ { QStringLiteral("Brandenburger Tor"),
                              QStringLiteral("Berlin"), QStringLiteral("Deutschland"), 52.5163, 13.3777 },
                              { QStringLiteral("Tor"), QString(), QString(), 52.5, 13.4 } }) };
    } };
};

// Each character goes through toLatin1, so only ASCII text can be typed this way.
void typeText(QWindow* window, const QString& text)
{
    for (QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

TEST(LocationEditor, APickedCompletionBecomesTheEventsLocation)
{
    PlacesFixture f;
    const QString file = f.addEvent();
    f.showList();
    f.openEditor();
    f.openLocationEditor();
    // Every search gets the same two default places, whatever was typed.
    typeText(f.window.get(), QStringLiteral("Brand"));
    ASSERT_TRUE(F::waitFor([&] { QQuickItem* r = f.inDialog("completionRow1"); return r && r->isVisible(); }));
    EXPECT_TRUE(f.inDialog("mapLocationSection")->isVisible());
    // Row 1 is the second default place, which has only a title. Its location becomes the title, a
    // blank and an empty subtitle, giving "Tor ".
    f.tap("completionRow1");
    ASSERT_TRUE(F::waitFor([&] { return !f.locationEditorOpen(); }));
    EXPECT_EQ(f.draft()->property("location").toString(), QStringLiteral("Tor ")) << "title, blank, empty subtitle";

    f.openLocationEditor();
    // Reopening fills the field with the current location, trailing blank included.
    EXPECT_EQ(f.inDialog("searchInput")->property("text").toString(), QStringLiteral("Tor "));
    // The completions of the reopened screen are those of its text.
    ASSERT_TRUE(F::waitFor([&] {
        return std::any_of(f.server.requests.begin(), f.server.requests.end(), [](const auto& r) {
            return QUrlQuery(r.url).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded) == QLatin1String("Tor");
        });
    }));
    ASSERT_TRUE(F::waitFor([&] {
        QQuickItem* r = f.inDialog("completionRow0");
        return r && r->isVisible() && r->property("title").toString() == QLatin1String("Brandenburger Tor");
    }));
    QTest::qWait(300);
    f.tap("completionRow0");
    ASSERT_TRUE(F::waitFor([&] { return !f.locationEditorOpen(); }));
    ASSERT_EQ(f.draft()->property("location").toString(), QStringLiteral("Brandenburger Tor Berlin, Deutschland"));
    // Completions ask for ten places; the summary behind geocodes the new location (one).
    const auto completionRequests = [&] {
        return std::count_if(f.server.requests.begin(), f.server.requests.end(), [](const auto& r) {
            return QUrlQuery(r.url).queryItemValue(QStringLiteral("limit")) == QLatin1String("10");
        });
    };
    // The request count before and after a 400 ms pause: a completion sent for the picked text
    // after the editor closed would raise it.
    const auto asked = completionRequests();
    QTest::qWait(400);
    EXPECT_EQ(completionRequests(), asked) << "the picked text is not completed once the screen is gone";
    // Done writes the draft to the file, where the comma of the picked text is stored as
    // backslash-comma.
    f.tap("doneButton");
    ASSERT_TRUE(F::waitFor([&] {
        return VdirFixture::readFile(file).contains("LOCATION:Brandenburger Tor Berlin\\, Deutschland");
    })) << VdirFixture::readFile(file).constData();
    // Every request the app made, search, geocoding or tile, must carry the user agent prefix.
    for (const auto& r : f.server.requests)
        EXPECT_TRUE(r.userAgent.startsWith("Quillora/")) << r.userAgent.constData();
}

// New completions that arrive while a finger (or the mouse button) is down on the list do not
// change what the tap picks: the row under the finger when it went down.
TEST(LocationEditor, ATapPicksTheRowThatWasUnderTheFingerWhenItWentDown)
{
    PlacesFixture f;
    // The decoded q parameter of a request, that is, the text the app searched for.
    const auto query = [](const LocalHttpServer::Request& r) {
        return QUrlQuery(r.url).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded);
    };
    // The places of "Tore…" come late, with a new first row that pushes the others down.
    f.answer = [&](const LocalHttpServer::Request& r) -> std::optional<Response> {
        // Any other query falls back to the fixture's default answers.
        if (!query(r).startsWith(QLatin1String("Tore")))
            return std::nullopt;
        return Response { .body = LocalHttpServer::photonBody({ { QStringLiteral("Toreinfahrt"), QStringLiteral("Hamburg"),
                                                                  QStringLiteral("Deutschland"), 53.5, 10.0 },
                              { QStringLiteral("Brandenburger Tor"), QStringLiteral("Berlin"), QStringLiteral("Deutschland"),
                                  52.5163, 13.3777 },
                              { QStringLiteral("Tor"), QString(), QString(), 52.5, 13.4 } }),
            .delayMs = 300 };
    };
    f.addEvent();
    f.showList();
    f.openEditor();
    // static: the touch device is created once for the whole test program, not on every run of
    // this test.
    static QPointingDevice* finger = QTest::createTouchDevice();
    // The same press–late answer–release sequence, first with a finger and then with the mouse.
    for (const bool touch : { true, false }) {
        f.openLocationEditor();
        typeText(f.window.get(), QStringLiteral("Tor"));
        ASSERT_TRUE(F::waitFor([&] {
            QQuickItem* r = f.inDialog("completionRow1");
            return r && r->isVisible() && r->property("title").toString() == QLatin1String("Tor");
        }));
        // Another text each time: answers are cached.
        const QString late = touch ? QStringLiteral("Tore") : QStringLiteral("Toren");
        // Only requests after this index count, so a match from the earlier typing is not taken
        // for the new text.
        const qsizetype asked = f.server.requests.size();
        typeText(f.window.get(), late.mid(3));
        ASSERT_TRUE(F::waitFor([&] {
            return std::any_of(f.server.requests.begin() + asked, f.server.requests.end(),
                [&](const auto& r) { return query(r) == late; });
        }));
        // The search service is found by its id in the QML context of the location editor.
        auto* search = qobject_cast<LocationSearchService*>(
            qmlContext(f.inDialog("locationEditorContent"))->objectForName(QStringLiteral("locationSearch")));
        ASSERT_TRUE(search);
        // Being busy confirms that the late answer is still outstanding when the press lands.
        ASSERT_TRUE(search->isBusy());
        QQuickItem* row = f.inDialog("completionRow1");
        // The centre of the second row, in scene coordinates, so press and release hit the same
        // point.
        const QPoint p = row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint();
        if (touch)
            QTest::touchEvent(f.window.get(), finger).press(0, p, f.window.get());
        else
            QTest::mousePress(f.window.get(), Qt::LeftButton, {}, p);
        // The late answer comes while the finger is down.
        EXPECT_TRUE(search->isHeld());
        ASSERT_TRUE(F::waitFor([&] { return !search->isBusy(); }));
        // The late answer holds three places, but while the list is held it keeps the two
        // completions of "Tor".
        EXPECT_EQ(search->completions().size(), 2) << "the list keeps still under the finger";
        if (touch)
            QTest::touchEvent(f.window.get(), finger).release(0, p, f.window.get());
        else
            QTest::mouseRelease(f.window.get(), Qt::LeftButton, {}, p);
        ASSERT_TRUE(F::waitFor([&] { return !f.locationEditorOpen(); })) << (touch ? "touch" : "mouse");
        // The tap gives the second row as it was at press time, the bare title with its blank, not
        // the place the late answer would have moved there.
        EXPECT_EQ(f.draft()->property("location").toString(), QStringLiteral("Tor ")) << (touch ? "touch" : "mouse");
        // The location is emptied so the mouse pass starts from the same draft as the touch pass.
        f.draft()->setProperty("location", QString());
    }
}

TEST(LocationEditor, LeavingKeepsTheTextAndAClearedFieldClearsTheLocation)
{
    PlacesFixture f;
    const QString file = f.addEvent("Room 4");
    f.showList();
    f.openEditor();
    f.openLocationEditor();
    EXPECT_EQ(f.inDialog("searchInput")->property("text").toString(), QStringLiteral("Room 4"));
    // The field's existing text starts a search at once, which shows up as a request to /api.
    ASSERT_TRUE(F::waitFor([&] { return f.paths().contains(QStringLiteral("/api")); }))
        << "the completions start from the existing text";
    f.tap("locationBackButton");
    ASSERT_TRUE(F::waitFor([&] { return !f.locationEditorOpen(); }));
    ASSERT_TRUE(f.dialog()) << "leaving the location editor keeps the event editor";
    ASSERT_TRUE(f.inDialog("editorBar") && f.inDialog("editorBar")->isVisible());
    // Going back keeps the existing text unchanged as the location.
    EXPECT_EQ(f.draft()->property("location").toString(), QStringLiteral("Room 4"));

    f.openLocationEditor();
    QTest::keyClick(f.window.get(), Qt::Key_Escape); // clears the field
    QTest::keyClick(f.window.get(), Qt::Key_Escape); // leaves
    ASSERT_TRUE(F::waitFor([&] { return !f.locationEditorOpen(); }));
    EXPECT_EQ(f.draft()->property("location").toString(), QString());
    f.tap("doneButton");
    // An emptied location removes the LOCATION line from the file altogether.
    ASSERT_TRUE(F::waitFor([&] { return !VdirFixture::readFile(file).contains("LOCATION"); }));
}

TEST(EventSummary, ALocationThatGeocodesShowsTheLinkAndTheMapWithItsTiles)
{
    PlacesFixture f;
    f.addEvent("Pariser Platz\\, Berlin");
    f.showList();
    f.openDialog(QStringLiteral("Review"));
    // The map section appears only after the location has been geocoded through the server's
    // default answer.
    ASSERT_TRUE(F::waitFor([&] { return f.inDialog("mapSection")->isVisible(); }));
    QQuickItem* location = f.inDialog("locationText");
    EXPECT_EQ(location->property("hasMapLink").toBool(), true);
    QQuickItem* map = f.inDialog("eventMap");
    // The latitude of the first place in the default answer.
    EXPECT_DOUBLE_EQ(map->property("latitude").toDouble(), 52.5163);
    EXPECT_EQ(f.inDialog("mapSection")->height(), 200);
    ASSERT_TRUE(F::waitFor([&] { return map->property("tilesDrawn").toInt() > 0; }));
    const QStringList paths = f.paths();
    EXPECT_EQ(paths.first(), QStringLiteral("/api"));
    // The geocoding request is the very first request, and it carries the unescaped location text.
    EXPECT_EQ(QUrlQuery(f.server.requests.first().url).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded),
        QStringLiteral("Pariser Platz, Berlin"));
    const int zoom = map->property("zoom").toInt();
    // The tiles of the zoom in view. Every request except the geocoding one has to be one of them.
    const auto tiles = paths.filter(QStringLiteral("/tiles/%1/").arg(zoom));
    EXPECT_EQ(tiles.size(), paths.size() - 1) << "only tiles of the one zoom in view: " << paths.join(' ').toStdString();
    EXPECT_LE(tiles.size(), 6) << "no tiles beyond the view";

    UrlCatcher catcher;
    // Both schemes go to the catcher, so a click never reaches a real desktop handler.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("geo"), &catcher, "open");
    f.click(map);
    // The desktop is asked for a maps application without blocking; the address opens after.
    ASSERT_TRUE(F::waitFor([&] { return !catcher.opened.isEmpty(); }));
    // The short pause gives a second, late open time to arrive; the count must still be one.
    QTest::qWait(100);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("geo"));
    ASSERT_EQ(catcher.opened.size(), 1);
    // The opened address carries the latitude written with six decimals.
    EXPECT_TRUE(catcher.opened.first().toString().contains(QStringLiteral("52.516300"))) << catcher.opened.first().toString().toStdString();
}

TEST(EventSummary, WithTheOnlineServicesOffNothingIsSentAndTheLocationStaysText)
{
    PlacesFixture f;
    // Online use is switched off before any event is added or shown, so not even the first
    // geocoding may be sent.
    f.placeNetwork->setOnline(false);
    f.addEvent("Pariser Platz\\, Berlin");
    f.showList();
    f.openDialog(QStringLiteral("Review"));
    f.tap("editButton");
    ASSERT_TRUE(F::waitFor([&] { return f.inDialog("editorBar") && f.inDialog("editorBar")->isVisible(); }));
    f.openLocationEditor();
    typeText(f.window.get(), QStringLiteral(" Mitte"));
    // The pause gives a search time to be sent if one were going to be.
    QTest::qWait(600);
    EXPECT_FALSE(f.inDialog("currentLocationSection")->isVisible());
    // Return takes the typed text as it stands, with no completion picked.
    QTest::keyClick(f.window.get(), Qt::Key_Return);
    ASSERT_TRUE(F::waitFor([&] { return !f.locationEditorOpen(); }));
    // The existing location plus the typed words, with its comma unescaped.
    EXPECT_EQ(f.draft()->property("location").toString(), QStringLiteral("Pariser Platz, Berlin Mitte"));
    f.tap("cancelButton");
    // A pause in which a geocoding request for the summary would have been sent.
    QTest::qWait(300);
    EXPECT_FALSE(f.inDialog("mapSection")->isVisible());
    EXPECT_FALSE(f.inDialog("locationText")->property("hasMapLink").toBool());
    // Not a single request of any kind reached the server.
    EXPECT_TRUE(f.server.requests.isEmpty());
}

} // namespace

#include "PlacesViewsTest.moc"
