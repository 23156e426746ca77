// Invitations from Exchange and Outlook carry their attachments inline. A 20 MB one is listed
// like any other event, read without the attachment ever reaching libical (so reading it
// takes little more memory than its own size), and saved with the attachment unchanged.
#include "StoreFixture.h"

#include <QRandomGenerator>

namespace {

/// A content line folded at 75 octets, as Outlook writes it.
QByteArray folded(const QByteArray& line)
{
    QByteArray out;
    out.reserve(line.size() + line.size() / 74 * 3 + 2);
    out += line.left(75);
    for (qsizetype pos = 75; pos < line.size(); pos += 74)
        out += "\r\n " + line.mid(pos, 74);
    return out + "\r\n";
}

/// An ATTACH property with `size` random bytes inline.
QByteArray attachment(const QByteArray& fileName, qsizetype size)
{
    QByteArray data(size, Qt::Uninitialized);
    QRandomGenerator rng(20);
    rng.fillRange(reinterpret_cast<quint32*>(data.data()), size / 4);
    // The long media type makes Outlook fold the line inside its parameters.
    return folded("ATTACH;FMTTYPE=application/vnd.openxmlformats-officedocument.wordprocessingml.document;ENCODING=BASE64;"
                  "VALUE=BINARY;X-FILENAME=" + fileName + ":" + data.toBase64());
}

qint64 statusKb(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
    return -1;
}

/// Starts a new peak of resident memory; false where the system does not allow it.
bool resetPeakMemory()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

class LargeInvitationTest : public StoreFixture {};

} // namespace

TEST_F(LargeInvitationTest, TwentyMegabyteInvitationIsListedAndSavedWithItsAttachment)
{
    QByteArray head = "BEGIN:VCALENDAR\r\nMETHOD:REQUEST\r\nPRODID:Microsoft Exchange Server 2010\r\nVERSION:2.0\r\n"
                      "BEGIN:VTIMEZONE\r\nTZID:W. Europe Standard Time\r\nBEGIN:STANDARD\r\nDTSTART:16010101T030000\r\n"
                      "TZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nRRULE:FREQ=YEARLY;INTERVAL=1;BYDAY=-1SU;BYMONTH=10\r\nEND:STANDARD\r\n"
                      "BEGIN:DAYLIGHT\r\nDTSTART:16010101T020000\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\n"
                      "RRULE:FREQ=YEARLY;INTERVAL=1;BYDAY=-1SU;BYMONTH=3\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n"
                      "BEGIN:VEVENT\r\nORGANIZER;CN=Ann Organizer:mailto:ann@example.org\r\n"
                      "ATTENDEE;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE;CN=Me:mailto:me@example.org\r\n"
                      "DESCRIPTION;LANGUAGE=en-US:Minutes attached.\\n\r\nUID:040000008200E00074C5B7101A82E0080000000\r\n"
                      "SUMMARY;LANGUAGE=en-US:Quarterly review\r\nDTSTART;TZID=W. Europe Standard Time:20260915T140000\r\n"
                      "DTEND;TZID=W. Europe Standard Time:20260915T153000\r\nCLASS:PUBLIC\r\nPRIORITY:5\r\nDTSTAMP:20260901T080000Z\r\n"
                      "TRANSP:OPAQUE\r\nSTATUS:CONFIRMED\r\nSEQUENCE:0\r\nLOCATION;LANGUAGE=en-US:Room 1\r\n";
    const QByteArray small = attachment("agenda.docx", 3000);
    const QByteArray large = attachment("minutes.docx", 15 * 1024 * 1024);
    const QByteArray tail = "X-MICROSOFT-CDO-BUSYSTATUS:TENTATIVE\r\nBEGIN:VALARM\r\nDESCRIPTION:REMINDER\r\nTRIGGER;RELATED=START:-PT15M\r\n"
                            "ACTION:DISPLAY\r\nEND:VALARM\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    // The same invitation with only its small attachment first, so that what reading any
    // such file sets up once (threads, zone data) is in place before memory is measured.
    const QString path = writeFile(QStringLiteral("invitation.ics"), head + small + tail);
    open({QStringLiteral("me@example.org")});
    ASSERT_EQ(query(QStringLiteral("2026-09-15T00:00:00"), QStringLiteral("2026-09-16T00:00:00")).size(), 1);
    store.reset();
    writeFile(QStringLiteral("invitation.ics"), head + small + large + tail);
    const qint64 size = QFileInfo(path).size();
    ASSERT_GT(size, 20 * 1000 * 1000);
    ASSERT_LT(size, IcalReader::maxFileSize);
    ASSERT_FALSE(large.left(large.indexOf('\n')).contains("ENCODING")) << "the parameters are folded";

    // Reading: listed, with the fields around the attachments.
    const bool measured = resetPeakMemory();
    const qint64 baseKb = statusKb("VmRSS:");
    open({QStringLiteral("me@example.org")});
    QList<EventPtr> list = query(QStringLiteral("2026-09-15T00:00:00"), QStringLiteral("2026-09-16T00:00:00"));
    const qint64 peakKb = statusKb("VmHWM:");
    ASSERT_EQ(list.size(), 1);
    EventPtr e = list.first();
    EXPECT_EQ(e->title, QStringLiteral("Quarterly review"));
    EXPECT_EQ(utc(e->startDate), QStringLiteral("2026-09-15T12:00:00Z"));
    EXPECT_EQ(utc(e->endDate), QStringLiteral("2026-09-15T13:30:00Z"));
    EXPECT_EQ(e->availability, Event::Availability::Tentative);
    EXPECT_EQ(e->attendees.size(), 1);
    ASSERT_EQ(e->alarms.size(), 1);
    EXPECT_EQ(e->alarms.first().relativeOffset, -900);
    // One copy of the file while it is read, and little else: a second copy would pass twice
    // the size, so the bound sits between the two.
    if (measured && baseKb > 0 && peakKb > 0)
        EXPECT_LE((peakKb - baseKb) * 1024, size * 3 / 2) << "resident memory grew by " << (peakKb - baseKb) << " kB";

    // Saving: the attachments stay byte for byte, folding included, in the event that changed.
    e->title = QStringLiteral("Quarterly review (moved)");
    e->startDate = e->startDate.addSecs(3600);
    e->endDate = e->endDate.addSecs(3600);
    ASSERT_TRUE(succeeded(store->save(e, EventSpan::ThisEvent)));
    const QByteArray after = readFile(path);
    EXPECT_TRUE(after.contains(small));
    EXPECT_TRUE(after.contains(large));
    EXPECT_EQ(after.count("ATTACH"), 2);
    EXPECT_TRUE(after.startsWith(head.left(head.indexOf("BEGIN:VEVENT"))));
    EXPECT_FALSE(after.contains("X-QUILLORA"));

    open({QStringLiteral("me@example.org")});
    list = query(QStringLiteral("2026-09-15T00:00:00"), QStringLiteral("2026-09-16T00:00:00"));
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.first()->title, QStringLiteral("Quarterly review (moved)"));
    EXPECT_EQ(utc(list.first()->startDate), QStringLiteral("2026-09-15T13:00:00Z"));
}
