/*
 * Builds a throwaway diary home for the benchmarks and then hosts them. The constructor points the
 * XDG folders, Qt's platform and its renderer at a temporary directory, and the add and write
 * methods put calendar and settings files there. `run` then builds the app context, engine and
 * window before handing control to Google Benchmark. Every file writer folds its result into
 * `m_ok`, so one failed write makes `run` return 1. `current()` is only set while `run` is
 * executing the benchmarks.
 */
#include "BenchDiary.h"

#include "app/CommandLine.h"
#include "calendar/EventStoreSingleton.h"
#include "places/online/PlaceNetwork.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fstream>
#include <unistd.h>

BenchDiary* BenchDiary::s_current = nullptr;

namespace {

// One of the day's ten events, written the same way on every day. Notes hold a literal
// backslash-n, which an ICS DESCRIPTION reads as a line break.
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

// Creates the parent folders first. Reports false when the file cannot be opened or fewer bytes
// than given are written.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

BenchDiary::BenchDiary()
{
    qputenv("TZ", "Europe/Berlin");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    // If the temporary folder could not be made, `m_ok` starts false, so every later write is
    // skipped and `run` gives up.
    m_ok = m_home.isValid();
    const QString home = m_home.path();
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CACHE_HOME", (home + QStringLiteral("/cache")).toUtf8());
}

bool BenchDiary::addCalendar(const QString& name, const QByteArray& color)
{
    // Once `m_ok` is false the `&&` skips the write, so the first failure sticks.
    m_ok = m_ok && writeFile(m_home.path() + QStringLiteral("/data/quillora/calendars/%1/color").arg(name), color);
    return m_ok;
}

bool BenchDiary::addEvent(const QString& calendar, const QString& uid, const QDate& day, int hour,
    const QByteArray& title, const QByteArray& notes)
{
    QByteArray out = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Quillora bench//EN\r\nBEGIN:VEVENT\r\n";
    out += "UID:" + uid.toUtf8() + "\r\nDTSTAMP:20260101T000000Z\r\n";
    const QByteArray date = day.toString(QStringLiteral("yyyyMMdd")).toLatin1();
    // A negative hour gives an all-day event whose DTEND is the next day, since all-day ends are
    // exclusive.
    if (hour < 0) {
        out += "DTSTART;VALUE=DATE:" + date + "\r\nDTEND;VALUE=DATE:"
            + day.addDays(1).toString(QStringLiteral("yyyyMMdd")).toLatin1() + "\r\n";
    } else {
        // For example, hour 7 gives "07", so the event runs from 070000 to 074500: always 45
        // minutes within one hour.
        const QByteArray h = QByteArray::number(hour).rightJustified(2, '0');
        out += "DTSTART;TZID=Europe/Berlin:" + date + "T" + h + "0000\r\n";
        out += "DTEND;TZID=Europe/Berlin:" + date + "T" + h + "4500\r\n";
    }
    out += "SUMMARY:" + title + "\r\n";
    if (!notes.isEmpty())
        out += "DESCRIPTION:" + notes + "\r\n";
    out += "END:VEVENT\r\nEND:VCALENDAR\r\n";
    m_ok = m_ok
        && writeFile(m_home.path() + QStringLiteral("/data/quillora/calendars/%1/%2.ics").arg(calendar, uid), out);
    return m_ok;
}

bool BenchDiary::writeSettings(const QByteArray& json)
{
    m_ok = m_ok && writeFile(m_home.path() + QStringLiteral("/config/group.marblefox.quillora/settings.json"), json);
    return m_ok;
}

bool BenchDiary::addTenEventDays(const QList<QDate>& days, const QList<QDate>& emojiDays)
{
    addCalendar(QStringLiteral("cal0"), "#3366CC");
    addCalendar(QStringLiteral("cal1"), "#CC3333");
    // Emoji days missing from `days` are appended so that they get their ten events too.
    QList<QDate> all = days;
    for (const QDate& d : emojiDays) {
        if (!all.contains(d))
            all << d;
    }
    for (const QDate& day : std::as_const(all)) {
        int n = 0;
        for (const Row& row : kRows) {
            // Uids are the day plus the row index, e.g. "bench-<ISO day>-3" for the fourth row.
            // Rows alternate between cal0 and cal1 by n % 2, so each calendar holds five of a
            // day's events.
            const QString uid = QStringLiteral("bench-%1-%2").arg(day.toString(Qt::ISODate)).arg(n);
            const QByteArray title = QByteArray(row.title) + (emojiDays.contains(day) ? row.emoji : "");
            addEvent(QStringLiteral("cal%1").arg(n % 2), uid, day, row.hour, title, row.notes);
            ++n;
        }
    }
    return m_ok;
}

int BenchDiary::run(int argc, char** argv)
{
    AppContext::installTranslations(QStringLiteral("en_US"));
    m_context = std::make_unique<AppContext>(CommandLine{});
    // Measurements stay on this computer: the generated locations are not looked up.
    m_context->placeNetwork()->setAllowed(false);
    // Waits at most 500 rounds of up to 10 ms each for the store's access answer. What it answered
    // is ignored; only that it came matters.
    bool answered = false;
    m_context->eventStore()->requestFullAccess([&](bool) { answered = true; });
    for (int i = 0; i < 500 && !answered; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!m_ok || !answered) {
        std::fprintf(stderr, "%s: could not write or open the calendars\n", argv[0]);
        return 1;
    }
    // The engine and window are made only after the files and the access wait passed. `s_current`
    // is set last, so `current()` inside a benchmark always sees them built.
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_context->prepareEngine(*m_engine);
    m_window = std::make_unique<QQuickWindow>();
    m_window->show();
    s_current = this;

    // `benchmark::Initialize` strips its own flags from argv, and any argument left over makes the
    // run return 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // Closed while the application object still exists: the engine's threads need it.
    s_current = nullptr;
    m_window.reset();
    m_engine.reset();
    m_context.reset();
    return 0;
}

std::unique_ptr<QQuickItem> BenchDiary::showInWindow(const QByteArray& qml, QSize size, QString& error)
{
    // `prepareEngine` has registered the app's types on `m_engine`, which is why `import Quillora`
    // resolves here.
    QQmlComponent component(m_engine.get());
    component.setData(qml, QUrl(QStringLiteral("qrc:/bench/Shown.qml")));
    if (!component.isReady()) {
        error = component.errorString();
        return nullptr;
    }
    // The window is resized before creation so that the item's initial width and height match it.
    m_window->resize(size);
    std::unique_ptr<QObject> object(component.createWithInitialProperties(
        {{QStringLiteral("width"), size.width()}, {QStringLiteral("height"), size.height()}}));
    // `item` takes the object only when the cast succeeds. On the error path it stays null and
    // `object`'s destructor deletes the object; the release below leaves `item` the sole owner.
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(object.get()));
    if (!item) {
        error = QStringLiteral("the component is not an item");
        return nullptr;
    }
    object.release();
    item->setParentItem(m_window->contentItem());
    return item;
}

double residentMegabytes()
{
    // statm's first two fields are total and resident size in pages. Resident pages times the page
    // size gives the bytes: e.g. 25600 pages of 4096 bytes make 100 MB. An unreadable file leaves
    // 0.
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void turnByFinger(QQuickWindow& window, PagerController& pager, PagerController::Motion motion)
{
    // A turn that will not start aborts the whole run rather than timing nothing.
    if (!pager.beginDrag(motion, 1))
        qFatal("the turn did not start");
    // 0.6 of a page is mid-turn and is drawn once; 1.6 then carries the page past its extent
    // before the release.
    pager.dragTo(0.6 * pager.pageExtent());
    window.grabWindow();
    pager.dragTo(1.6 * pager.pageExtent());
    pager.release();
    pager.settled();
    window.grabWindow();
    // Deletes what the turn scheduled with deleteLater before the next turn begins, so memory
    // readings taken between turns do not include it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
