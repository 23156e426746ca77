// `quillora-notifier`: the alarm service. It reads the user's calendars through the store,
// shows each alarm as a desktop notification at its time, and with --list prints the coming
// alarms instead.
#include "calendar/EventStoreSingleton.h"
#include "notifier/AlarmNotifier.h"
#include "notifier/AlarmPlan.h"
#include "notifier/NotifierCommandLine.h"
#include "notifier/NotifierState.h"
#include "notifier/NotifierTranslations.h"
#include "notifier/SystemClockEvents.h"
#include "settings/Settings.h"
#include "settings/SettingsSuite.h"
#include "util/Clock.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <malloc.h>
#include <unistd.h>

namespace {
int printList(const EventStoreSingleton& store, int days)
{
    const QDateTime now = Clock::now();
    AlarmPlan plan;
    const QStringList lines = plan.listLines(*store.eventStore(), now, now.addDays(days));
    for (const QString& line : lines) {
        const QByteArray bytes = line.toUtf8();
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
        std::fputc('\n', stdout);
    }
    std::fflush(stdout);
    return 0;
}

/// Starts this program afresh with the same arguments: after a change of the system's time
/// zone every local time (floating and all-day events, the process's own idea of local time)
/// must be read again, and the kept state makes a restart safe.
[[noreturn]] void restartSelf(char** argv)
{
    std::fprintf(stderr, "quillora-notifier: the time zone changed; restarting\n");
    std::fflush(stderr);
    ::execv("/proc/self/exe", argv);
    std::perror("quillora-notifier: cannot restart");
    std::_Exit(1);
}

/// Resident memory of this process in MB, from /proc.
double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QString error;
    const std::optional<NotifierCommandLine> cl = NotifierCommandLine::parse(args, error);
    if (!cl) {
        std::fprintf(stderr, "quillora-notifier: %s\n%s", qPrintable(error), qPrintable(NotifierCommandLine::usage()));
        return 2;
    }
    if (cl->help) {
        std::printf("%s", qPrintable(NotifierCommandLine::usage()));
        return 0;
    }
    if (cl->now)
        Clock::setFixedNow(*cl->now);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quillora"));
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!cl->list) {
        if (!bus.isConnected()) {
            std::fprintf(stderr, "quillora-notifier: no session bus: %s\n", qPrintable(bus.lastError().message()));
            return 1;
        }
        // One notifier per session: the systemd unit and the autostart entry may both start one.
        if (!bus.registerService(QStringLiteral("org.marblefox.Quillora.Notifier"))) {
            std::fprintf(stderr, "quillora-notifier: already running in this session\n");
            return 0;
        }
    }
    SettingsSuite suite(SettingsSuite::defaultFilePath());
    Settings settings(&suite);
    EventStore::Options options = EventStoreSingleton::userOptions(cl->vdirRoots);
    // No re-examining of files on a timer: between alarms the notifier sleeps. Folder
    // watching reports new, replaced and removed files; the rest is checked at each alarm.
    options.refreshIntervalMs = 0;
    // A cache is only valid for the program that wrote it; the app and the notifier run side
    // by side, so each keeps its own instead of making the other's stale at every start.
    options.cacheFolder = QFileInfo(options.cacheFolder).dir().filePath(QStringLiteral("notifier-store"));
    QElapsedTimer opening;
    opening.start();
    EventStoreSingleton store(options, &settings);
    const bool granted = store.requestFullAccessAndWait();
    const qint64 openMs = opening.elapsed();
    if (!granted) {
        std::fprintf(stderr, "quillora-notifier: no access to the calendars (the data folder %s cannot be used)\n",
                     qPrintable(options.localRoot));
        return 1;
    }
    if (cl->list)
        return printList(store, cl->days);

    NotifierTranslations::install();
    AlarmNotifier notifier(&store, NotifierState::defaultPath(), bus);
    SystemClockEvents systemClock;
    notifier.followSleep(&systemClock);
    QObject::connect(&systemClock, &SystemClockEvents::timeZoneChanged, &app, [argv] { restartSelf(argv); });
    // The first plan arms the timer; the second, right after, completes it. Then the
    // notifier settles: reading the calendars left freed buffers in every reader thread's
    // heap, and it lives for the whole session, so they go back to the system.
    int plans = 0;
    qint64 armedMs = 0;
    QObject::connect(&notifier, &AlarmNotifier::armed, &app, [&] {
        if (++plans == 1)
            armedMs = sinceStart.elapsed();
        if (plans != 2)
            return;
        ::malloc_trim(0);
        if (cl->exitWhenArmed) {
            std::printf("store open %lld ms, timer armed %lld ms after start, resident memory %.1f MB\n", openMs,
                        armedMs, residentMegabytes());
            std::fflush(stdout);
            std::_Exit(0);
        }
    });
    notifier.start();
    return app.exec();
}
