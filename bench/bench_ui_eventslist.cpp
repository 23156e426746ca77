// One day's event list (EventsList with 10 events: two all-day, two tasks, three markers)
// built from nothing up to its first rendered frame, offscreen with the software renderer as
// the screenshots use: what a page adds for each day it shows. The week spread shows seven
// such lists, the day page one with the larger type. Monday's titles are plain text,
// Tuesday's the same with two emoji (colour emoji glyphs cost Qt far more to lay out). The
// calendars are written to a temporary folder at start; nothing touches the real home.
#include "app/CommandLine.h"
#include "app/ui/AppContext.h"
#include "calendar/EventStoreSingleton.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

const QDate kPlainDay(2026, 3, 2);
const QDate kEmojiDay(2026, 3, 3);

struct Fixture {
    std::unique_ptr<AppContext> context;
    std::unique_ptr<QQmlApplicationEngine> engine;
    std::unique_ptr<QQuickWindow> window;
};
Fixture* g_fixture = nullptr;

struct Row {
    const char* title;
    int hour; // -1: all-day
    const char* notes;
};

const Row kPlainRows[] = {
    {"Trip to the coast", -1, ""},
    {"Ruvia's birthday", -1, "@color:blue\\n"},
    {"Buy milk", 7, "@task:unfinished\\n"},
    {"Standup", 9, ""},
    {"Project Meeting with the whole design team", 10, "@color:orange\\n"},
    {"Lunch with Åsa", 12, ""},
    {"Dentist", 14, ""},
    {"Call Grandma", 16, "@task:completed\\n"},
    {"Tennis", 18, "@color:green\\n"},
    {"Dinner", 20, ""},
};

QByteArray ics(const QString& uid, const QDate& day, const Row& row, const QByteArray& title)
{
    QByteArray out = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Quillora bench//EN\r\nBEGIN:VEVENT\r\n";
    out += "UID:" + uid.toLatin1() + "\r\nDTSTAMP:20260101T000000Z\r\n";
    const QByteArray date = day.toString(QStringLiteral("yyyyMMdd")).toLatin1();
    if (row.hour < 0) {
        out += "DTSTART;VALUE=DATE:" + date + "\r\nDTEND;VALUE=DATE:"
            + day.addDays(1).toString(QStringLiteral("yyyyMMdd")).toLatin1() + "\r\n";
    } else {
        const QByteArray h = QByteArray::number(row.hour).rightJustified(2, '0');
        out += "DTSTART;TZID=Europe/Berlin:" + date + "T" + h + "0000\r\n";
        out += "DTEND;TZID=Europe/Berlin:" + date + "T" + h + "4500\r\n";
    }
    out += "SUMMARY:" + title + "\r\n";
    if (*row.notes)
        out += QByteArray("DESCRIPTION:") + row.notes + "\r\n";
    out += "END:VEVENT\r\nEND:VCALENDAR\r\n";
    return out;
}

bool writeCalendars(const QString& root)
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
    int n = 0;
    for (const Row& row : kPlainRows) {
        QByteArray emojiTitle = row.title;
        if (n == 1)
            emojiTitle += " 🎂";
        else if (n == 8)
            emojiTitle += " 🎾";
        for (const auto& [day, title] : {std::pair{kPlainDay, QByteArray(row.title)}, std::pair{kEmojiDay, emojiTitle}}) {
            const QString uid = QStringLiteral("list-%1-%2").arg(day.day()).arg(n);
            QFile f(root + QStringLiteral("/cal%1/%2.ics").arg(n % 2).arg(uid));
            if (!f.open(QIODevice::WriteOnly))
                return false;
            f.write(ics(uid, day, row, title));
        }
        ++n;
    }
    return true;
}

/// Builds the list, renders its first frame, and (untimed) throws it away.
void buildAndRender(benchmark::State& state, const QByteArray& qml, QSize size, int expectedRows = 10)
{
    QQmlComponent component(g_fixture->engine.get());
    component.setData(qml, QUrl(QStringLiteral("qrc:/bench/List.qml")));
    if (!component.isReady()) {
        state.SkipWithError(component.errorString().toUtf8().constData());
        return;
    }
    QQuickWindow* window = g_fixture->window.get();
    window->resize(size);
    int rows = 0;
    for (auto _ : state) {
        // Made at its size, as a page's anchors make it.
        QObject* object = component.createWithInitialProperties({{QStringLiteral("width"), size.width()},
                                                                  {QStringLiteral("height"), size.height()}});
        auto* item = qobject_cast<QQuickItem*>(object);
        item->setParentItem(window->contentItem());
        const QImage frame = window->grabWindow();
        benchmark::DoNotOptimize(frame.constBits());
        state.PauseTiming();
        rows = object->property("count").toInt();
        delete object;
        state.ResumeTiming();
    }
    if (rows != expectedRows)
        state.SkipWithError("the list does not show the expected events");
}

QByteArray listQml(const QDate& day, const char* extra = "")
{
    return QByteArray("import QtQuick\nimport Quillora\nEventsList { date: new Date(") + QByteArray::number(day.year())
        + ", " + QByteArray::number(day.month() - 1) + ", " + QByteArray::number(day.day()) + "); " + extra + " }\n";
}

/// A day of the week page on a phone: half a page wide.
void BM_WeekDayList(benchmark::State& state)
{
    buildAndRender(state, listQml(kPlainDay), QSize(195, 380));
}
BENCHMARK(BM_WeekDayList)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_WeekDayListWithEmoji(benchmark::State& state)
{
    buildAndRender(state, listQml(kEmojiDay), QSize(195, 380));
}
BENCHMARK(BM_WeekDayListWithEmoji)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

/// A day without events: the list itself, its ruled lines and its first frame.
void BM_EmptyDayList(benchmark::State& state)
{
    buildAndRender(state, listQml(kPlainDay.addDays(5)), QSize(195, 380), 0);
}
BENCHMARK(BM_EmptyDayList)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

/// The day page's list: larger type and spacing.
void BM_DayPageList(benchmark::State& state)
{
    buildAndRender(state, listQml(kPlainDay, "fontSize: 17; verticalSpacing: 15; bulletPadding: 12"), QSize(390, 700));
}
BENCHMARK(BM_DayPageList)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

/// The empty window's frame alone, for comparison: what the list adds is the rest.
void BM_EmptyFrame(benchmark::State& state)
{
    QQuickWindow* window = g_fixture->window.get();
    window->resize(195, 380);
    for (auto _ : state) {
        window->contentItem()->update();
        const QImage frame = window->grabWindow();
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    qputenv("TZ", "Europe/Berlin");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "bench_ui_eventslist: no temporary folder\n");
        return 1;
    }
    const QString home = dir.path();
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CACHE_HOME", (home + QStringLiteral("/cache")).toUtf8());
    if (!writeCalendars(home + QStringLiteral("/data/quillora/calendars"))) {
        std::fprintf(stderr, "bench_ui_eventslist: could not write the calendars\n");
        return 1;
    }
    QGuiApplication app(argc, argv);
    AppContext::installTranslations(QStringLiteral("en_US"));

    Fixture fixture;
    fixture.context = std::make_unique<AppContext>(CommandLine{});
    bool answered = false;
    fixture.context->eventStore()->requestFullAccess([&](bool) { answered = true; });
    for (int i = 0; i < 500 && !answered; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    fixture.engine = std::make_unique<QQmlApplicationEngine>();
    fixture.context->prepareEngine(*fixture.engine);
    fixture.window = std::make_unique<QQuickWindow>();
    fixture.window->show();
    g_fixture = &fixture;

    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    g_fixture = nullptr;
    fixture.window.reset();
    fixture.engine.reset();
    return 0;
}
