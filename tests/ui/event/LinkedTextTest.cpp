/*
 * Drives a LinkedText item in a small QML scene with taps, clicks, keys and window grabs, and
 * checks which URLs reach the desktop's link handlers and what is drawn. LinkedTextFixture loads
 * the scene with a counting MouseArea under the text, finds the inner text item, and owns an
 * OpenerDouble that holds the http, https, mailto and tel handlers while it lives. Taps and pixel
 * checks are placed with the text item's positionToRectangle, so they land on a given character
 * whatever the font, wrapping or direction. Each test, and each case of the first one, builds its
 * own fixture, so the handlers are set and unset around it.
 */
#include "AppearanceFixture.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QPointingDevice>
#include <QTest>
#include <gtest/gtest.h>

namespace {

/// Stands in for the desktop's handlers of the link schemes and keeps what they got.
class OpenerDouble : public QObject {
    Q_OBJECT
public:
    // Routes QDesktopServices::openUrl for each scheme to this object's open slot, so a link that
    // fires is recorded here instead of starting a desktop application.
    OpenerDouble()
    {
        for (const char* scheme : schemes)
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    // Unsetting matters because the next fixture registers a new object; a handler left behind
    // would point at a destroyed one.
    ~OpenerDouble() override
    {
        for (const char* scheme : schemes)
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    // Every URL handed to the double, in arrival order; the tests compare both the count and the
    // exact sequence.
    QList<QUrl> opened;

public slots:
    // Looked up by the name given to setUrlHandler, so it must stay a slot named open taking a
    // QUrl.
    void open(const QUrl& url) { opened.append(url); }

private:
    static constexpr const char* schemes[] = { "http", "https", "mailto", "tel" };
};

// Members are built in declaration order, so the window in f exists before the constructor body
// loads QML, and destroyed in reverse, so the handlers are dropped before the window.
struct LinkedTextFixture {
    explicit LinkedTextFixture(const QString& text, bool rightToLeft = false)
    {
        // The MouseArea is declared before LinkedText and so lies beneath it; tapsBeneath counts
        // only taps the text lets through. The width of 230 inside a 260 window makes long links
        // wrap.
        QByteArray qml = R"(
            import QtQuick
            import Quillora
            Item {
                property int tapsBeneath: 0
                MouseArea { anchors.fill: parent; onClicked: parent.tapsBeneath++ }
                LinkedText {
                    objectName: "notes"
                    x: 10; y: 10; width: 230
                    region: "DE"
                    color: "black"
                    linkColor: "#ff0000"
                    LayoutMirroring.enabled: RIGHT_TO_LEFT
                    ScaledFont.size: 17
                }
            })";
        // A plain text substitution, because the QML source is a fixed string and the mirroring
        // flag differs per case.
        qml.replace("RIGHT_TO_LEFT", rightToLeft ? "true" : "false");
        root = f.load(qml, QSize(260, 300));
        notes = root->findChild<QQuickItem*>(QStringLiteral("notes"));
        // Set after loading, so the item sees the text as a change and scans it for links.
        notes->setProperty("text", text);
        // An empty name matches any object, so this is the first direct child item; the helpers
        // call positionToRectangle on it.
        edit = notes->findChild<QQuickItem*>(QString(), Qt::FindDirectChildrenOnly);
        links = notes->property("links").value<QAbstractItemModel*>();
        // Lets the scene lay out and paint before anything is tapped or grabbed.
        QTest::qWait(50);
    }

    // The middle of character `c` of the text, in window coordinates.
    QPoint characterCentre(int c) const
    {
        QRectF before, after;
        QMetaObject::invokeMethod(edit, "positionToRectangle", Q_RETURN_ARG(QRectF, before), Q_ARG(int, c));
        QMetaObject::invokeMethod(edit, "positionToRectangle", Q_RETURN_ARG(QRectF, after), Q_ARG(int, c + 1));
        // The x is halfway between the cursor before and after the character: cursors at 40 and 50
        // give 45. This also holds in right-to-left text, where the later cursor lies to the left.
        const QPointF local((before.x() + after.x()) / 2, before.center().y());
        return edit->mapToScene(local).toPoint();
    }

    AppearanceFixture f;
    OpenerDouble opener;
    QQuickItem* root = nullptr;
    QQuickItem* notes = nullptr;
    QQuickItem* edit = nullptr;
    QAbstractItemModel* links = nullptr;
};

// Pixels of the link colour in the window over the characters [from, to) of one line.
int linkColoredPixels(const LinkedTextFixture& t, int from, int to)
{
    const QImage image = t.f.window->grabWindow();
    QRectF a, b;
    QMetaObject::invokeMethod(t.edit, "positionToRectangle", Q_RETURN_ARG(QRectF, a), Q_ARG(int, from));
    QMetaObject::invokeMethod(t.edit, "positionToRectangle", Q_RETURN_ARG(QRectF, b), Q_ARG(int, to));
    // The union of the two cursor rectangles covers the characters only when both are on one line.
    const QRect area = t.edit->mapRectToScene(a.united(b)).toRect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Counts strongly red pixels, the linkColor of the scene; black text and anti-aliased
            // grey edges fail the test.
            n += c.red() > 150 && c.green() < 100 && c.blue() < 100;
        }
    }
    return n;
}

void tap(QQuickWindow* window, QPoint point, bool touch)
{
    if (!touch) {
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, point);
        return;
    }
    // Created once and reused for every touch tap in the process.
    static QPointingDevice* screen = QTest::createTouchDevice();
    QTest::touchEvent(window, screen).press(0, point, window);
    QTest::touchEvent(window, screen).release(0, point, window);
    // Gives the touch release time to be handled before the caller checks the results.
    QTest::qWait(20);
}

} // namespace

TEST(LinkedText, TapsOnLinksReachTheDesktopOpener)
{
    struct Case {
        const char* name;
        const char* text;
        const char* linked; // the part of the text tapped
        int offset; // the character tapped, from the start of that part
        bool touch;
        bool rightToLeft;
        const char* expected;
    };
    const Case cases[] = {
        { "phone number, touch", "Dial-in: call 030 1234567 or join", "030 1234567", 5, true, false, "tel:0301234567" },
        { "web link, mouse", "Slides at https://example.com/agenda now", "https://example.com", 3, false, false,
            "https://example.com/agenda" },
        { "second line of a wrapped link", "Review: https://example.com/quarterly-review-of-the-planning-notes",
            "notes", 2, false, false, "https://example.com/quarterly-review-of-the-planning-notes" },
        { "right to left", "התקשרו למשרד או כתבו office@example.com היום", "office", 2, true, true,
            "mailto:office@example.com" },
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        LinkedTextFixture t(text, c.rightToLeft);
        // The tapped character is the offset into the linked part: "https" starting at 10 with
        // offset 3 taps character 13. The third case finds "notes" on the wrapped second line.
        tap(t.f.window.get(), t.characterCentre(int(text.indexOf(QString::fromUtf8(c.linked)) + c.offset)), c.touch);
        // ASSERT stops the case before first() is called on an empty list.
        ASSERT_EQ(t.opener.opened.size(), 1) << c.name;
        EXPECT_EQ(t.opener.opened.first().toString(), QString::fromUtf8(c.expected)) << c.name;
        // A tap on a link is consumed, so the MouseArea beneath never counts it.
        EXPECT_EQ(t.root->property("tapsBeneath").toInt(), 0) << c.name;
    }
}

TEST(LinkedText, PlainTextIsDrawnPlainAndLetsTapsThrough)
{
    const QString text = QStringLiteral("Snacks: call 030 1234567");
    LinkedTextFixture t(text);
    const int snacks = int(text.indexOf(u"Snacks"));
    const int number = int(text.indexOf(u"030"));
    // The word before the number is drawn with no red pixels at all, while the 11 characters of
    // the number must show more than 10.
    EXPECT_EQ(linkColoredPixels(t, snacks, snacks + 6), 0);
    EXPECT_GT(linkColoredPixels(t, number, number + 11), 10);

    // A tap on plain text passes through the item to the MouseArea.
    tap(t.f.window.get(), t.characterCentre(snacks + 2), false);
    EXPECT_TRUE(t.opener.opened.isEmpty());
    EXPECT_EQ(t.root->property("tapsBeneath").toInt(), 1);

    // An event's URL field links only when all of it is an address.
    t.notes->setProperty("urlField", true);
    // With the URL flag on, the mixed sentence yields no link; a text that is wholly an address
    // yields one.
    EXPECT_EQ(t.notes->property("linkCount").toInt(), 0);
    t.notes->setProperty("text", QStringLiteral("www.example.com"));
    EXPECT_EQ(t.notes->property("linkCount").toInt(), 1);
}

TEST(LinkedText, TabReachesEachNamedLinkAndEnterOrSpaceOpensIt)
{
    LinkedTextFixture t(QStringLiteral("Mail anna@example.com or call 030 1234567"));
    // Without an active accessibility system, queryAccessibleInterface gives no interface to
    // inspect.
    QAccessible::setActive(true);
    t.f.window->requestActivate();
    // The first Tab lands on the first link, which is exposed with the Link role and its text as
    // name.
    QTest::keyClick(t.f.window.get(), Qt::Key_Tab);
    QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(t.f.window->activeFocusItem());
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused->role(), QAccessible::Link);
    EXPECT_EQ(focused->text(QAccessible::Name), "anna@example.com");
    QTest::keyClick(t.f.window.get(), Qt::Key_Return);
    QTest::keyClick(t.f.window.get(), Qt::Key_Tab);
    QTest::keyClick(t.f.window.get(), Qt::Key_Space);
    // Return opened the mail link and Space the phone link, in that order; the phone URL loses its
    // spaces.
    EXPECT_EQ(t.opener.opened, QList<QUrl>({ QUrl(QStringLiteral("mailto:anna@example.com")), QUrl(QStringLiteral("tel:0301234567")) }));
}

#include "LinkedTextTest.moc"

// In a theme whose link colour is the text's own, links are underlined so that they still
// stand out; in one with a link colour of its own they are not.
TEST(LinkedText, LinksInTheTextColourAreUnderlined)
{
    const QString text = QStringLiteral("See https://example.org/agenda today");
    LinkedTextFixture t(text);
    const int from = int(text.indexOf(u"https"));
    // The end is the index of the space before "today", so the range spans the whole link.
    const int to = int(text.indexOf(u" today"));
    // A pixel row under the link that is dark across almost all of its width: an underline.
    const auto underlined = [&] {
        const QImage image = t.f.window->grabWindow();
        QRectF a, b;
        QMetaObject::invokeMethod(t.edit, "positionToRectangle", Q_RETURN_ARG(QRectF, a), Q_ARG(int, from));
        QMetaObject::invokeMethod(t.edit, "positionToRectangle", Q_RETURN_ARG(QRectF, b), Q_ARG(int, to));
        const QRect area = t.edit->mapRectToScene(a.united(b)).toRect();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            int dark = 0;
            // Two pixels are skipped at each end, where an underline may be cut short by
            // anti-aliasing.
            for (int x = area.left() + 2; x < area.right() - 2; ++x)
                dark += image.pixelColor(x, y).lightness() < 128;
            // Letter strokes leave gaps in every row, so only a line reaches 90% of the width: an
            // area 104 wide needs more than 90 dark pixels.
            if (dark > (area.width() - 4) * 9 / 10)
                return true;
        }
        return false;
    };
    EXPECT_FALSE(underlined());
    // Black is the scene's text colour, so the link colour now equals it and an underline must
    // appear.
    t.notes->setProperty("linkColor", QColor(Qt::black));
    // Gives the item a frame to repaint before the next grab.
    QTest::qWait(20);
    EXPECT_TRUE(underlined());
}
