/*
 * Writes vdir calendar folders and one-event iCalendar files for tests, and asks the event store
 * for access, running the event loop until it answers.
 */
#include "VdirFixture.h"

#include "calendar/EventStoreSingleton.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

VdirFixture::VdirFixture(const QString& root)
    : m_root(root)
{
    QDir().mkpath(root);
}

QString VdirFixture::addCalendar(const QString& folder, const QString& title, const QString& color) const
{
    const QString path = m_root + QLatin1Char('/') + folder;
    QDir().mkpath(path);
    writeFile(path + QStringLiteral("/displayname"), title.toUtf8());
    writeFile(path + QStringLiteral("/color"), color.toUtf8());
    return path;
}

QString VdirFixture::addEvent(const QString& folder, const QString& uid, const QString& summary, const QString& start,
    const QString& end, const QString& notes) const
{
    // An 8-character start such as "20260302" makes an all-day event with DATE values; any other
    // length is written as a Berlin local time such as "20260302T090000".
    const bool allDay = start.size() == 8;
    QString ics = QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Quillora tests//EN\r\nBEGIN:VEVENT\r\n");
    // A fixed DTSTAMP keeps the files identical from run to run.
    ics += QStringLiteral("UID:%1\r\nDTSTAMP:20240101T000000Z\r\n").arg(uid);
    if (allDay)
        ics += QStringLiteral("DTSTART;VALUE=DATE:%1\r\nDTEND;VALUE=DATE:%2\r\n").arg(start, end);
    else
        ics += QStringLiteral("DTSTART;TZID=Europe/Berlin:%1\r\nDTEND;TZID=Europe/Berlin:%2\r\n").arg(start, end);
    // Only a null summary is left out; an empty one still writes an empty SUMMARY line.
    if (!summary.isNull())
        ics += QStringLiteral("SUMMARY:%1\r\n").arg(summary);
    if (!notes.isEmpty())
        ics += QStringLiteral("DESCRIPTION:%1\r\n")
                   .arg(QString(notes).replace(QLatin1String("\n"), QLatin1String("\\n")));
    ics += QStringLiteral("END:VEVENT\r\nEND:VCALENDAR\r\n");
    // The folder must already exist, as addCalendar makes it; otherwise writeFile stops the
    // program.
    const QString path = m_root + QLatin1Char('/') + folder + QLatin1Char('/') + uid + QStringLiteral(".ics");
    writeFile(path, ics.toUtf8());
    return path;
}

void VdirFixture::writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // qFatal ends the whole test program, not just this test.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write the fixture file %s", qPrintable(path));
    f.write(bytes);
}

QByteArray VdirFixture::readFile(const QString& path)
{
    QFile f(path);
    // A missing or unreadable file gives an empty array, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool VdirFixture::grantAccess(EventStoreSingleton& store)
{
    bool answered = false;
    bool granted = false;
    store.requestFullAccess([&](bool ok) {
        answered = true;
        granted = ok;
    });
    // At most 250 rounds of up to 20 ms each, about five seconds; with no answer by then the
    // result is false.
    for (int i = 0; i < 250 && !answered; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return granted;
}
