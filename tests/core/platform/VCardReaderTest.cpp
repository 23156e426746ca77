// The reader over a corpus shaped like real exports (Apple, Google, Nextcloud, Thunderbird,
// Outlook, an old phone), and over damaged and oversized input.
#include "../../../fuzz/VCardReaderFuzzEntry.h"
#include "TestEnvironment.h"
#include "places/BasicContact.h"
#include "platform/contacts/VCardReader.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// A missing or unreadable corpus file yields an empty array. The reader reports that as a problem,
// so the count and field checks fail instead of the test crashing.
QByteArray corpusFile(const QString& name)
{
    QFile f(TestEnvironment::dataFile(QStringLiteral("contacts/") + name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Prints a birthday as YYYY-MM-DD, or --MM-DD without a year, and as empty when there is none. For
// example, year 1971, month 11, day 30 gives "1971-11-30". Month 3, day 15 with no year gives
// "--03-15".
QString birthdayText(const std::optional<Birthday>& b)
{
    if (!b)
        return QString();
    const QString monthDay = QStringLiteral("%1-%2").arg(b->month, 2, 10, QLatin1Char('0')).arg(b->day, 2, 10, QLatin1Char('0'));
    return b->year ? QStringLiteral("%1-").arg(*b->year, 4, 10, QLatin1Char('0')) + monthDay : QStringLiteral("--") + monthDay;
}

// Flattens a card's addresses into one string: lines joined with " / ", addresses with " | ". One
// table cell can then hold several multi-line addresses.
QString addressesText(const VCard& card)
{
    QStringList out;
    for (const PostalAddress& a : card.addresses)
        out << a.mailingAddress().replace(QLatin1Char('\n'), QLatin1String(" / "));
    return out.join(QLatin1String(" | "));
}

// One expected card: its file, its position in that file, and the expected fields as text. An
// empty string means the field is empty or absent.
struct CardCase {
    const char* file;
    int index;
    const char* displayName;
    const char* emails;
    const char* addresses;
    const char* birthday;
    const char* uid;
};

// Among the rows, google.vcf #1 has no name at all, so its display name is empty. Thunderbird #1
// keeps the urn:uuid: prefix in its UID.
const CardCase kCards[] = {
    {"apple.vcf", 0, "Maja Elin Lindqvist Nordlicht Design AB", "maja@nordlicht.se,maja.lindqvist@example.org",
     "Storgatan 12 / Lägenhet 4 / 114 55 Stockholm / Sweden", "--03-15", "8A3B1E4C-6F7D-4E2A-9C1B-2D5E7F8A9B0C"},
    {"apple.vcf", 1, "Bäckerei Sonnenschein", "info@sonnenschein-baeckerei.de",
     "Lindenallee 3 / 79098 Freiburg im Breisgau / Germany | Marktplatz 1 / 79098 Freiburg im Breisgau / Germany", "",
     "C2D4E6F8-0A1B-4C3D-8E5F-7A9B1C3D5E7F"},
    {"google.vcf", 0, "Rahul Venkataraman", "rahul.v@gmail.com,r.venkataraman@quantumleaf-analytics.example.com",
     "42, 3rd Cross, Indiranagar / Bengaluru, Karnataka 560038 / India", "--05-21", ""},
    {"google.vcf", 1, "", "noreply.unknown@example.net", "", "", ""},
    {"nextcloud.vcf", 0, "Jean-Pierre O'Connor", "jp.oconnor@hopital-example.fr,jp@oconnor.example",
     "12 rue de la Paix / Bâtiment C / 75002 Paris / France", "1971-11-30", "5b1e0a4e-3c2f-4b8a-9d6e-1f2a3b4c5d6e"},
    {"thunderbird.vcf", 0, "Sofía Martínez Ruiz", "sofia@martinez-ruiz.es,s.martinez@universidad.example.es",
     "Calle Mayor 7, 2º B / Madrid, Madrid 28013 / España", "--12-24", "d0b1c5f2-8e4a-4f3b-a2d7-6c9e1b3f5a7d"},
    {"thunderbird.vcf", 1, "Tomás Novák", "tomas.novak@seznam.example.cz", "", "1988-02-29",
     "urn:uuid:4fbe8971-0bc3-424c-9c26-36c3e1eff6b1"},
    {"outlook.vcf", 0, "Jürgen Müller Großhandel Müller GmbH", "juergen.mueller@grosshandel-example.de",
     "Gewerbepark Süd / Halle 4 / Tor 2 / 89077 Ulm / Deutschland", "1965-07-08", ""},
    {"phone21.vcf", 0, "Ayşe Öztürk", "ayse.ozturk@example.com.tr", "", "", ""},
    {"phone21.vcf", 1, "Piotr Kowalski", "", "ul. Łąkowa 5 / 30-001 Kraków / Polska", "", ""},
};

} // namespace

TEST(VCardReader, ReadsTheFieldsOfRealWorldExports)
{
    // The number of top-level cards each corpus file must yield with no problem reported.
    const QMap<QString, qsizetype> cardsPerFile{{"apple.vcf", 2}, {"google.vcf", 2}, {"nextcloud.vcf", 1},
                                                {"thunderbird.vcf", 2}, {"outlook.vcf", 1}, {"phone21.vcf", 2}};
    for (auto it = cardsPerFile.begin(); it != cardsPerFile.end(); ++it) {
        const VCardReader::Result r = VCardReader::read(corpusFile(it.key()));
        EXPECT_TRUE(r.problem.isEmpty()) << qPrintable(it.key()) << ": " << qPrintable(r.problem);
        EXPECT_EQ(r.cards.size(), it.value()) << qPrintable(it.key()); // a card inside a card is not one of the file's
    }
    for (const CardCase& c : kCards) {
        // Labels every failure in this loop with the file and the card index.
        SCOPED_TRACE(std::string(c.file) + " #" + std::to_string(c.index));
        const VCardReader::Result r = VCardReader::read(corpusFile(QString::fromUtf8(c.file)));
        // A failing ASSERT ends the whole test, so indexing below never goes past the cards read.
        ASSERT_GT(r.cards.size(), c.index);
        const VCard& card = r.cards[c.index];
        EXPECT_EQ(Contacts::displayName(card).toStdString(), c.displayName);
        EXPECT_EQ(card.emails.join(u',').toStdString(), c.emails);
        EXPECT_EQ(addressesText(card).toStdString(), c.addresses);
        EXPECT_EQ(birthdayText(card.birthday).toStdString(), c.birthday);
        EXPECT_EQ(card.uid.toStdString(), c.uid);
    }
}

TEST(VCardReader, ReadsEscapesTypesAndBirthdayForms)
{
    // Covers escaped "," and ";" inside N, a group prefix on ADR, and a quoted TYPE list plus a
    // repeated TYPE. It also covers a BDAY that carries a time part.
    const QByteArray text = "BEGIN:VCARD\r\nVERSION:3.0\r\n"
                            "N:Doe\\, Jr.;John\\;Q;;;\r\n"
                            "home.ADR;TYPE=\"HOME,pref\";TYPE=postal:;;1 Main St;Springfield;IL;62701;USA\r\n"
                            "BDAY:1980-04-01T00:00:00Z\r\n"
                            "END:VCARD\r\n";
    const VCardReader::Result r = VCardReader::read(text);
    ASSERT_EQ(r.cards.size(), 1);
    EXPECT_EQ(r.cards[0].familyName, "Doe, Jr.");
    EXPECT_EQ(r.cards[0].givenName, "John;Q");
    ASSERT_EQ(r.cards[0].addresses.size(), 1);
    // Types from both TYPE parameters are merged in order and in lower case.
    EXPECT_EQ(r.cards[0].addresses[0].types, (QStringList{"home", "pref", "postal"}));
    // The mailing form puts the street, then "city, region postcode", then the country.
    EXPECT_EQ(r.cards[0].addresses[0].mailingAddress(), "1 Main St\nSpringfield, IL 62701\nUSA");
    EXPECT_EQ(birthdayText(r.cards[0].birthday), "1980-04-01");

    // In quoted-printable a blank after a soft break is part of the value, not a fold.
    const VCardReader::Result qp = VCardReader::read("BEGIN:VCARD\r\nVERSION:2.1\r\n"
                                                     "FN;ENCODING=QUOTED-PRINTABLE:Anna-Lena=\r\n von Stein=\r\n=C3=BCber\r\n"
                                                     "EMAIL;INTERNET:anna@example.org=\r\n"
                                                     "END:VCARD\r\n");
    ASSERT_EQ(qp.cards.size(), 1);
    // Each "=" before a line break joins the lines, and the blank after it stays in the value:
    // "Anna-Lena" + " von Stein" + "über".
    EXPECT_EQ(qp.cards[0].formattedName.toStdString(), "Anna-Lena von Steinüber");
    // EMAIL is not quoted-printable, so its trailing "=" is kept as text.
    EXPECT_EQ(qp.cards[0].emails, QStringList{"anna@example.org="});

    // The cases cover compact and year-less forms, and Apple's omit-year marker. The year is
    // dropped when the marker equals the date's year and kept when it differs. Year 0000 counts as
    // no year. Impossible dates, text values and a month alone give no birthday.
    const struct {
        const char* line;
        const char* expected;
    } birthdays[] = {
        {"BDAY:19850412", "1985-04-12"},
        {"BDAY:--0412", "--04-12"},
        {"BDAY;X-APPLE-OMIT-YEAR=1604:1604-12-31", "--12-31"},
        {"BDAY;X-APPLE-OMIT-YEAR=1604:1985-12-31", "1985-12-31"},
        {"BDAY:0000-02-29", "--02-29"},
        {"BDAY:1985-02-29", ""},
        {"BDAY:1985-13-01", ""},
        {"BDAY;VALUE=text:circa 1800", ""},
        {"BDAY:--04", ""},
    };
    for (const auto& b : birthdays) {
        // Each line is wrapped in a minimal 4.0 card with LF line ends.
        const VCardReader::Result one = VCardReader::read(QByteArray("BEGIN:VCARD\nVERSION:4.0\n") + b.line + "\nEND:VCARD\n");
        ASSERT_EQ(one.cards.size(), 1) << b.line;
        EXPECT_EQ(birthdayText(one.cards[0].birthday), QString::fromLatin1(b.expected)) << b.line;
    }
}

TEST(VCardReader, DamagedAndOversizedInputIsReadWithinBounds)
{
    const QByteArray card = corpusFile(QStringLiteral("nextcloud.vcf"));
    // 64 KiB of random bytes. The fixed seed makes them the same on every run.
    QByteArray binary(64 * 1024, Qt::Uninitialized);
    QRandomGenerator rng(17);
    for (char& c : binary)
        c = char(rng.bounded(256));

    // A 10 MB card: a photo of 10 MB in folded lines, read past without keeping it.
    QByteArray photo = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Big Photo\r\nPHOTO;ENCODING=b:";
    while (photo.size() < 10 * 1024 * 1024)
        photo += QByteArray(74, 'A') + "\r\n ";
    photo += "A\r\nEMAIL:big@example.org\r\nEND:VCARD\r\n";

    // A single FN line of 100,000 characters, followed by an email that must still be read.
    const QByteArray longName = "BEGIN:VCARD\nFN:" + QByteArray(100'000, 'x') + "\nEMAIL:long@example.org\nEND:VCARD\n";
    // A quoted-printable value made of 100,000 "=41" pieces, each followed by a soft break, ending
    // with "B".
    QByteArray softBreaks = "BEGIN:VCARD\nFN;ENCODING=QUOTED-PRINTABLE:";
    for (int i = 0; i < 100'000; ++i)
        softBreaks += "=41=\n";
    softBreaks += "B\nEND:VCARD\n";

    // The loop runs kMaxCards + 1 times, one card more than the limit.
    QByteArray tinyCards;
    for (qsizetype i = 0; i <= VCardReader::kMaxCards; ++i)
        tinyCards += "BEGIN:VCARD\nEND:VCARD\n";

    // Each case gives the number of cards expected and whether a problem is reported. Half a card
    // gives nothing. A partial card after a complete one gives that one card and a problem. Too
    // many cards keeps exactly kMaxCards and also reports a problem.
    const struct {
        const char* what;
        QByteArray bytes;
        qsizetype cards;
        bool problem;
    } cases[] = {
        {"cut in the middle of the card", card.first(card.size() / 2), 0, true},
        {"cut after a complete card", card + card.first(40), 1, true},
        {"random bytes", binary, 0, true},
        {"random bytes inside a card", "BEGIN:VCARD\n" + binary + "\nEND:VCARD\n", 1, false},
        {"empty", QByteArray(), 0, true},
        {"10 MB photo", photo, 1, false},
        {"over the size limit", QByteArray(VCardReader::kMaxFileBytes + 1, ' '), 0, true},
        {"100,000-character line", longName, 1, false},
        {"100,000 soft breaks", softBreaks, 1, false},
        {"END without BEGIN", "END:VCARD\nEND:VCARD\n", 0, true},
        {"too many cards", tinyCards, VCardReader::kMaxCards, true},
    };
    for (const auto& c : cases) {
        const VCardReader::Result r = VCardReader::read(c.bytes);
        EXPECT_EQ(r.cards.size(), c.cards) << c.what;
        EXPECT_EQ(!r.problem.isEmpty(), c.problem) << c.what << ": " << qPrintable(r.problem);
    }
    // The email after the 10 MB photo is still read, so the reader gets past the large value.
    const VCardReader::Result big = VCardReader::read(photo);
    ASSERT_EQ(big.cards.size(), 1);
    EXPECT_EQ(big.cards[0].emails, QStringList{"big@example.org"});
    // The overlong name is dropped whole, but the email after it is kept.
    const VCardReader::Result tooLong = VCardReader::read(longName);
    ASSERT_EQ(tooLong.cards.size(), 1);
    EXPECT_TRUE(tooLong.cards[0].formattedName.isEmpty()); // left out, not cut
    EXPECT_EQ(tooLong.cards[0].emails, QStringList{"long@example.org"});
}

TEST(VCardReader, DamagedCorpusFilesHoldTogether)
{
    // Each file of the corpus cut after every line, without each line, and with bytes flipped.
    const QDir dir(TestEnvironment::dataFile(QStringLiteral("contacts")));
    // A fixed seed, so the flipped bytes are the same on every run.
    QRandomGenerator rng(9111);
    for (const QString& name : dir.entryList({QStringLiteral("*.vcf")}, QDir::Files)) {
        const QByteArray bytes = corpusFile(name);
        // Splitting on LF leaves any CR on the line, so joining again restores the original bytes.
        const QList<QByteArray> lines = bytes.split('\n');
        QList<QByteArray> variants;
        // For each i, one variant keeps the first i lines (i = 0 gives empty input) and another
        // leaves out line i.
        for (qsizetype i = 0; i < lines.size(); ++i) {
            variants << lines.first(i).join('\n');
            QList<QByteArray> without = lines;
            without.removeAt(i);
            variants << without.join('\n');
        }
        // 200 variants, each with one byte replaced at a random position. The new byte may happen
        // to equal the old one.
        for (int i = 0; i < 200; ++i) {
            QByteArray flipped = bytes;
            flipped[rng.bounded(int(flipped.size()))] = char(rng.bounded(256));
            variants << flipped;
        }
        for (const QByteArray& v : variants) {
            // The fuzz entry must return empty text for every variant. Otherwise its text is
            // printed with the file name and the variant.
            const QString problem = exerciseVCardReader(v);
            ASSERT_TRUE(problem.isEmpty()) << qPrintable(name) << ": " << qPrintable(problem) << "\n" << v.constData();
        }
    }
}
