/*
 * Checks that TextLinkFinder picks link ranges out of free text and maps each one to a target URL.
 * The ranges cover web addresses, bare domains, mail addresses and region-dependent phone numbers.
 * The file also checks that WebLinkFinder::urlFieldTarget opens a field only when the whole field
 * is an address. The helper renders each link as "[matched text]→url" so a case lists its
 * expectations in reading order.
 */
#include "event/TextLinkFinder.h"
#include "event/WebLinkFinder.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The linked parts of `text` as "[part]→url", one per link.
QStringList linked(const TextLinkFinder& finder, const QString& text)
{
    // start and length index the QString, so mid() returns exactly the matched text.
    QStringList parts;
    for (const TextLink& link : finder.find(text))
        parts << QStringLiteral("[%1]→%2").arg(text.mid(link.start, link.length), link.url.toString());
    return parts;
}

} // namespace

TEST(TextLinkFinder, RealWorldNotes)
{
    struct Case {
        const char* text;
        QStringList expected;
    };
    // Trailing sentence punctuation, brackets and quotes are left out, but balanced parentheses
    // inside a path stay. www and bare domains get http:, mail addresses get mailto:, and phone
    // numbers get tel: with the spaces removed. An uppercase scheme and a www host come out
    // lowercased in the target, while the MAILTO address keeps its case. File names, paths,
    // versions, dates, times and schemes with nothing after them are not links.
    const Case cases[] = {
        { "Agenda: https://example.com/q4-review.", { "[https://example.com/q4-review]→https://example.com/q4-review" } },
        { "Slides (https://example.com/slides), then lunch",
            { "[https://example.com/slides]→https://example.com/slides" } },
        { "see https://en.wikipedia.org/wiki/Mercury_(planet) first",
            { "[https://en.wikipedia.org/wiki/Mercury_(planet)]→https://en.wikipedia.org/wiki/Mercury_(planet)" } },
        { "(see https://en.wikipedia.org/wiki/Mercury_(planet))",
            { "[https://en.wikipedia.org/wiki/Mercury_(planet)]→https://en.wikipedia.org/wiki/Mercury_(planet)" } },
        { "[docs](https://example.org/a?b=1&c=2#top)", { "[https://example.org/a?b=1&c=2#top]→https://example.org/a?b=1&c=2#top" } },
        { "Tickets at www.example.de!", { "[www.example.de]→http://www.example.de" } },
        { "Menu: bücher.de/angebote; Karte: https://münchen.de/plan",
            { "[bücher.de/angebote]→http://bücher.de/angebote", "[https://münchen.de/plan]→https://münchen.de/plan" } },
        { "Write to <anna.berg+cal@example.com> or mailto:office@example.org?subject=Hi.",
            { "[anna.berg+cal@example.com]→mailto:anna.berg+cal@example.com",
                "[mailto:office@example.org?subject=Hi]→mailto:office@example.org?subject=Hi" } },
        { "\"https://example.com/quoted\" and 'example.org'",
            { "[https://example.com/quoted]→https://example.com/quoted", "[example.org]→http://example.org" } },
        { "„https://example.com/de“ «https://example.fr/x»",
            { "[https://example.com/de]→https://example.com/de", "[https://example.fr/x]→https://example.fr/x" } },
        { "first line https://example.com/a\nhttps://example.com/b", { "[https://example.com/a]→https://example.com/a", "[https://example.com/b]→https://example.com/b" } },
        { "Host: http://localhost:8080/status", { "[http://localhost:8080/status]→http://localhost:8080/status" } },
        { "Ask Dr. Weiss, e.g. about notes.md, report.pdf, main.py, IMG_2041.JPG or ASP.NET, i.e. not www.",
            {} },
        { "Files in /srv/share/web.com and ~/backup.tar.gz; version 2.0.1; 14.12.2026", {} },
        { "http:// is not a link, nor is mailto:nobody", {} },
        { "Call 030 1234567 or +44 20 7946 0958.",
            { "[030 1234567]→tel:0301234567", "[+44 20 7946 0958]→tel:+442079460958" } },
        { "Dial-in https://meet.example.com/j/0301234567",
            { "[https://meet.example.com/j/0301234567]→https://meet.example.com/j/0301234567" } },
        { "Room 12 at 10:00, 3 people, 14.12.2026", {} },
        { "Dial-in:https://meet.example.com/j/7 at 10:00, MAILTO:Team@Example.ORG or WWW.EXAMPLE.DE.",
            { "[https://meet.example.com/j/7]→https://meet.example.com/j/7",
                "[MAILTO:Team@Example.ORG]→mailto:Team@Example.ORG", "[WWW.EXAMPLE.DE]→http://www.example.de" } },
    };
    // The DE region is what lets a national number such as 030 1234567 be found.
    const TextLinkFinder finder(QStringLiteral("DE"));
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(linked(finder, text), c.expected) << c.text;
    }
}

TEST(TextLinkFinder, RangesCountUtf16UnitsAfterEmojiAndUmlauts)
{
    // Each emoji takes two UTF-16 units and each umlaut one, so the ranges must be counted in
    // UTF-16 units, not in characters.
    const QString text = QStringLiteral("Grüße 🎉 → Büro 030 1234567, 🎂 www.example.com");
    const QList<TextLink> links = TextLinkFinder(QStringLiteral("DE")).find(text);
    ASSERT_EQ(links.size(), 2);
    EXPECT_EQ(text.mid(links[0].start, links[0].length), "030 1234567");
    EXPECT_EQ(links[0].kind, TextLink::Kind::phone);
    EXPECT_EQ(text.mid(links[1].start, links[1].length), "www.example.com");
}

TEST(TextLinkFinder, NationalNumbersNeedTheRegion)
{
    const QString text = QStringLiteral("030 1234567, +49 30 1234567");
    EXPECT_EQ(TextLinkFinder(QStringLiteral("DE")).find(text).size(), 2);
    // With the unknown region ZZ, only the number with the +49 prefix is found.
    EXPECT_EQ(TextLinkFinder(QStringLiteral("ZZ")).find(text).size(), 1);
    EXPECT_EQ(PhoneNumberFinder::regionOf(QLocale(QStringLiteral("de_AT"))), "AT");
    EXPECT_EQ(PhoneNumberFinder::regionOf(QLocale::c()), "ZZ");
}

TEST(WebLinkFinder, UrlFieldOpensOnlyAddresses)
{
    struct Case {
        const char* field;
        const char* target; // empty: shown as text
    };
    // Surrounding spaces are trimmed. Text around an address, javascript: and file: all give an
    // empty target, which means the field is shown as text.
    const Case cases[] = {
        { "https://example.com/event", "https://example.com/event" },
        { " www.example.com ", "http://www.example.com" },
        { "example.org/x", "http://example.org/x" },
        { "tel:+4930123456", "tel:+4930123456" },
        { "Room 4, second floor", "" },
        { "see https://example.com", "" },
        { "javascript:alert(1)", "" },
        { "file:///etc/passwd", "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(WebLinkFinder::urlFieldTarget(QString::fromUtf8(c.field)).toString(), QString::fromUtf8(c.target)) << c.field;
}
