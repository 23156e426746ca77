#include "BenchDiary.h"

#include "app/CommandLine.h"
#include "calendar/EventStoreSingleton.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

struct Row {
    const char* title;
    int hour; // -1: all-day
    const char* notes;
    const char* emoji; // added on emoji days, or empty
};

const Row kRows[] = {
    {"Trip to the coast", -1, "", ""},
    {"Ruvia's birthday", -1, "@color:blue\\n", " 🎂"},
    {"Buy milk", 7, "@task:unfinished\\n", ""},
    {"Standup", 9, "", ""},
    {"Project Meeting with the whole design team", 10, "@color:orange\\n", ""},
    {"Lunch with Åsa", 12, "", ""},
    {"Dentist", 14, "", ""},
    {"Call Grandma", 16, "@task:completed\\n", ""},
    {"Tennis", 18, "@color:green\\n", " 🎾"},
    {"Dinner", 20, "", ""},
};

QByteArray ics(const QByteArray& uid, const QDate& day, const Row& row, bool emoji)
{
    QByteArray out = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Quillora bench//EN\r\nBEGIN:VEVENT\r\n";
    out += "UID:" + uid + "\r\nDTSTAMP:20260101T000000Z\r\n";
    const QByteArray date = day.toString(QStringLiteral("yyyyMMdd")).toLatin1();
    if (row.hour < 0) {
        out += "DTSTART;VALUE=DATE:" + date + "\r\nDTEND;VALUE=DATE:"
            + day.addDays(1).toString(QStringLiteral("yyyyMMdd")).toLatin1() + "\r\n";
    } else {
        const QByteArray h = QByteArray::number(row.hour).rightJustified(2, '0');
        out += "DTSTART;TZID=Europe/Berlin:" + date + "T" + h + "0000\r\n";
        out += "DTEND;TZID=Europe/Berlin:" + date + "T" + h + "4500\r\n";
    }
    out += QByteArray("SUMMARY:") + row.title + (emoji ? row.emoji : "") + "\r\n";
    if (*row.notes)
        out += QByteArray("DESCRIPTION:") + row.notes + "\r\n";
    out += "END:VEVENT\r\nEND:VCALENDAR\r\n";
    return out;
}

bool writeCalendars(const QString& root, const QList<QDate>& days, const QList<QDate>& emojiDays)
{
    const char* const colors[] = {"#3366CC", "#CC3333"};
    for (int c = 0; c < 2; ++c) {
        const QString folder = root + QStringLiteral("/cal%1").arg(c);
        QDir().mkpath(folder);
        QFile color(folder + QStringLiteral("/color"));
        if (!color.open(QIODevice::WriteOnly))
            return false;
        color.write(colors[c]);
    }
    QList<QDate> all = days;
    for (const QDate& d : emojiDays) {
        if (!all.contains(d))
            all << d;
    }
    for (const QDate& day : all) {
        int n = 0;
        for (const Row& row : kRows) {
            const QByteArray uid = QStringLiteral("bench-%1-%2").arg(day.toString(Qt::ISODate)).arg(n).toLatin1();
            QFile f(root + QStringLiteral("/cal%1/%2.ics").arg(n % 2).arg(QString::fromLatin1(uid)));
            if (!f.open(QIODevice::WriteOnly))
                return false;
            f.write(ics(uid, day, row, emojiDays.contains(day)));
            ++n;
        }
    }
    return true;
}

} // namespace

BenchDiary::BenchDiary(const QList<QDate>& days, const QList<QDate>& emojiDays)
{
    qputenv("TZ", "Europe/Berlin");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    if (!m_home.isValid())
        return;
    const QString home = m_home.path();
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CACHE_HOME", (home + QStringLiteral("/cache")).toUtf8());
    m_ok = writeCalendars(home + QStringLiteral("/data/quillora/calendars"), days, emojiDays);
}

void BenchDiary::start()
{
    AppContext::installTranslations(QStringLiteral("en_US"));
    m_context = std::make_unique<AppContext>(CommandLine{});
    bool answered = false;
    m_context->eventStore()->requestFullAccess([&](bool) { answered = true; });
    for (int i = 0; i < 500 && !answered; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    m_ok = m_ok && answered;
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_context->prepareEngine(*m_engine);
}

void BenchDiary::stop()
{
    m_engine.reset();
    m_context.reset();
}
