/*
 * Drives the contact part of the location editor in a QML scene. A fixture writes three vCard
 * files into a contacts folder, points the settings at that folder and loads the section inside a
 * host item that stores whatever place the section picks. The listed places are read back from the
 * object names of the section's child rows, so the tests check listing, filtering, picking and the
 * row shown when the folder cannot be read without looking at pixels. Contacts arrive
 * asynchronously, so each test first waits for the two address rows.
 */
#include "EventsListFixture.h"
#include "settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using F = EventsListFixture;

/// The contact section of the location editor over a folder of three contacts: one with an
/// address over two lines, one organisation, and one without any address.
struct ContactPlaces : EventsListFixture {
    // The folder sits under the test environment's root directory, so every fixture instance
    // writes into its own tree.
    QString folder = env.root() + QStringLiteral("/contacts");
    QQuickItem* host = nullptr;
    QQuickItem* section = nullptr;

    ContactPlaces()
    {
        // The folder has to exist before the cards can be written into it.
        QDir().mkpath(folder);
        // The escaped \n in the street field splits it into two lines inside the card; the tests
        // expect both lines on one row, joined by blanks.
        VdirFixture::writeFile(folder + QStringLiteral("/mei.vcf"),
            "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Chen;Mei;;;\r\nFN:Mei Chen\r\nEMAIL:mei@example.com\r\n"
            "ADR;TYPE=HOME:;;Kastanienallee 7\\nHinterhaus;Berlin;;10435;Germany\r\nEND:VCARD\r\n");
        // A card with an empty structured name but an organisation and a work address; it still
        // has to give a place row.
        VdirFixture::writeFile(folder + QStringLiteral("/hahn.vcf"),
            "BEGIN:VCARD\r\nVERSION:3.0\r\nN:;;;;\r\nFN:Bäckerei Hahn\r\nORG:Bäckerei Hahn\r\n"
            "ADR;TYPE=WORK:;;Marktplatz 3;Ulm;;89073;Germany\r\nEND:VCARD\r\n");
        // A card without any ADR line gives no place at all, which is why the tests wait for two
        // rows and not three.
        VdirFixture::writeFile(folder + QStringLiteral("/ole.vcf"),
            "BEGIN:VCARD\r\nVERSION:4.0\r\nN:Bakke;Ole;;;\r\nEMAIL:ole@fjord.example\r\nEND:VCARD\r\n");
        // The folder is set only after the cards are written, so the section reads all three when
        // it loads.
        settings->setContactFolders({folder});
        // The host's pickedText property keeps the argument of the picked signal, so the chosen
        // text can be read back as an ordinary property.
        host = load("import QtQuick\nimport Quillora\nItem {\n  property string pickedText\n"
                    "  ContactLocationSection { objectName: \"section\"; width: 390\n"
                    "    onPicked: placeText => parent.pickedText = placeText }\n}\n",
            QSize(390, 600));
        // If the QML fails to load, host is null and section stays null; each test's
        // ASSERT_TRUE(f.section) then stops before any dereference.
        section = host ? find(host, QStringLiteral("section")) : nullptr;
    }
    QStringList places() const
    {
        // Rows are named "contactPlace_" plus their one-line address, and mid(13) drops that
        // 13-character prefix. A row named "contactPlace_A B" therefore gives "A B". Only the
        // section's direct children are examined.
        QStringList out;
        for (QQuickItem* child : section->childItems())
            if (child->objectName().startsWith(QLatin1String("contactPlace_")))
                out << child->objectName().mid(13);
        return out;
    }
};

TEST(ContactLocationSection, ListsAddressesOnOneLineFiltersAndPicks)
{
    ContactPlaces f;
    ASSERT_TRUE(f.section);
    // The one-line form of the two-line address: street lines first, then postal code, city and
    // country, each separated by a single blank.
    const QString mei = QStringLiteral("Kastanienallee 7 Hinterhaus 10435 Berlin Germany");
    // On failure the rows found so far are printed, joined by '|'.
    ASSERT_TRUE(F::waitFor([&] { return f.places().size() == 2; })) << f.places().join(u'|').toStdString();
    EXPECT_TRUE(f.places().contains(mei)) << f.places().join(u'|').toStdString();
    EXPECT_TRUE(F::find(f.section, QStringLiteral("contactsHeader"))->isVisible());

    // The search matches the address or the name, letter case ignored.
    f.section->setProperty("searchText", QStringLiteral("ULM"));
    // This is checked at once, with no wait, so the filter has to apply synchronously when
    // searchText changes.
    EXPECT_EQ(f.places(), QStringList{QStringLiteral("Marktplatz 3 89073 Ulm Germany")});
    // Two partial words with a blank between them still match the contact's full name.
    f.section->setProperty("searchText", QStringLiteral("mei ch"));
    ASSERT_EQ(f.places(), QStringList{mei});
    // The row is found through the same prefix-plus-address name that places() strips.
    f.click(F::find(f.section, QStringLiteral("contactPlace_") + mei));
    EXPECT_EQ(f.host->property("pickedText").toString(), mei);

    // Nothing matches: no header, no rows.
    f.section->setProperty("searchText", QStringLiteral("ole"));
    // The third contact matches by name but has no address, so it gives no row either.
    EXPECT_TRUE(f.places().isEmpty());
    EXPECT_FALSE(F::find(f.section, QStringLiteral("contactsHeader"))->isVisible());
}

TEST(ContactLocationSection, UnreadableFolderShowsTheAccessRowWithItsSettings)
{
    ContactPlaces f;
    ASSERT_TRUE(f.section);
    // The folder has to be working first, so the change below replaces a folder list that was
    // already loaded.
    ASSERT_TRUE(F::waitFor([&] { return f.places().size() == 2; }));
    // A contact folder that cannot be listed (here a file where the folder should be).
    const QString notAFolder = f.env.root() + QStringLiteral("/contacts.vcf");
    // A file stands where the folder should be, so listing it fails.
    VdirFixture::writeFile(notAFolder, "BEGIN:VCARD\r\nEND:VCARD\r\n");
    f.settings->setContactFolders({notAFolder});
    QQuickItem* row = F::find(f.section, QStringLiteral("contactsNoAccessRow"));
    // The access row appears only after the new folder list has been tried, so it is waited for.
    ASSERT_TRUE(F::waitFor([&] { return row->isVisible(); }));
    EXPECT_TRUE(f.places().isEmpty());
    f.click(F::find(row, QStringLiteral("contactsSettingsButton")));
    // The sheet is a non-item child of the section, so it is found with findChild and read through
    // properties.
    QObject* sheet = f.section->findChild<QObject*>(QStringLiteral("contactFoldersSheet"));
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(F::waitFor([&] { return sheet->property("opened").toBool(); }));
}

} // namespace
