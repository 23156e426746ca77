/*
 * Shows calendar alarms as desktop notifications and keeps one wall-clock timer aimed at the next
 * one. plan() gathers the firings from a day back to a day ahead, shows each due one not yet
 * marked fired, shows due snoozes whose event still exists, saves the state when anything changed,
 * and arms the timer for the earliest future firing, snooze end or the plan's end. Store changes,
 * clock changes, timer expiry and resume all end in replan; notification actions find their entry
 * by key in m_shown, which closing removes. Nothing is planned until start() has run.
 */
#include "notifier/AlarmNotifier.h"

#include "calendar/EventStoreSingleton.h"
#include "notifier/AlarmText.h"
#include "notifier/DesktopNotifications.h"
#include "notifier/SystemClockEvents.h"
#include "notifier/WallClockTimer.h"
#include "util/Clock.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {
// Prefers a quillora executable in this program's own folder, else leaves the name to PATH, and
// passes the occurrence's local date in ISO form; a failed start is only logged.
void openInQuillora(const QString& eventIdentifier, const QDateTime& occurrenceStart)
{
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/quillora");
    const QString program = QFileInfo(beside).isExecutable() ? beside : QStringLiteral("quillora");
    const QStringList args{QStringLiteral("--date"), occurrenceStart.toLocalTime().date().toString(Qt::ISODate),
                           QStringLiteral("--open-event"), eventIdentifier};
    if (!QProcess::startDetached(program, args))
        std::fprintf(stderr, "quillora-notifier: cannot start %s\n", qPrintable(program));
}
} // namespace

AlarmNotifier::AlarmNotifier(EventStoreSingleton* store, const QString& statePath, const QDBusConnection& bus,
                             QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_state(statePath)
    , m_notifications(new DesktopNotifications(bus, this))
    , m_timer(new WallClockTimer(this))
    , m_opener(openInQuillora)
{
    connect(m_store, &EventStoreSingleton::storeChanged, this, &AlarmNotifier::replan);
    connect(m_timer, &WallClockTimer::timeout, this, &AlarmNotifier::wakeUp);
    connect(m_timer, &WallClockTimer::clockChanged, this, &AlarmNotifier::replan);
    connect(&Clock::instance(), &Clock::fixedNowChanged, this, &AlarmNotifier::replan);
    connect(m_notifications, &DesktopNotifications::openRequested, this, &AlarmNotifier::open);
    connect(m_notifications, &DesktopNotifications::snoozeRequested, this, &AlarmNotifier::snooze);
    connect(m_notifications, &DesktopNotifications::closed, this, [this](const QString& key) { m_shown.remove(key); });
}

AlarmNotifier::~AlarmNotifier() = default;

void AlarmNotifier::start()
{
    m_state.load();
    m_started = true;
    // The usual alarms (up to two days before their event) are armed at once; those set
    // earlier are looked for right after, so a start never waits for them.
    plan(AlarmPlan::Reach::Near);
    // Queued with zero delay, so the full plan runs once the event loop turns, after start
    // returns.
    QTimer::singleShot(0, this, &AlarmNotifier::replan);
}

void AlarmNotifier::followSleep(SystemClockEvents* events)
{
    // Files may have been synced while the computer slept.
    connect(events, &SystemClockEvents::resumed, this, &AlarmNotifier::wakeUp);
}

void AlarmNotifier::wakeUp()
{
    // Folder watching misses files edited in place; look at them once now, when it matters,
    // instead of on a timer between alarms.
    m_store->eventStore()->refreshSourcesIfNecessary();
    replan();
}

void AlarmNotifier::plan(AlarmPlan::Reach reach)
{
    if (!m_started)
        return;
    const QDateTime now = Clock::now().toUTC();
    const QDateTime missedFrom = now.addSecs(-missedLimitSecs);
    const QDateTime planEnd = now.addSecs(planAheadSecs);
    const QList<AlarmFiring> firings = m_plan.firings(*m_store->eventStore(), missedFrom, planEnd, reach);

    bool changed = false;
    QDateTime next = planEnd;
    for (const AlarmFiring& f : firings) {
        // Stops at the first firing after now and takes it as the next wake-up, so the firings are
        // taken to be in fire-date order.
        if (f.fireDate > now) {
            next = std::min(next, f.fireDate);
            break;
        }
        // Skipping keys already marked fired keeps an alarm from showing twice across replans and
        // restarts.
        if (m_state.hasFired(f.key))
            continue;
        m_state.markFired(f.key, f.fireDate);
        changed = true;
        const Event& e = *f.event;
        show(f.key, {AlarmText::summary(e), AlarmText::body(e), e.eventIdentifier,
                     e.occurrenceDate.isValid() ? e.occurrenceDate : e.startDate});
    }
    const QList<NotifierState::Snooze> snoozes = m_state.takeDueSnoozes(now);
    for (const NotifierState::Snooze& s : snoozes) {
        changed = true;
        // Due snoozes leave the state even when their event is gone, so such a snooze is dropped
        // without a notification yet still counts as a change to save.
        if (stillExists(s.eventIdentifier, s.occurrenceStart))
            show(s.key, {s.summary, s.body, s.eventIdentifier, s.occurrenceStart});
    }
    if (const QDateTime snoozeEnd = m_state.nextSnooze(); snoozeEnd.isValid())
        next = std::min(next, snoozeEnd);
    if (changed) {
        // Fired records are pruned only when something changed, and only those older than twice
        // the missed limit: with 86400 seconds, whatever fired more than two days before now.
        m_state.forgetFiredBefore(missedFrom.addSecs(-missedLimitSecs));
        saveState();
    }

    m_nextWakeUp = next;
    // A fixed clock does not move: only setting it again moves the notifier on.
    if (Clock::isFixed())
        m_timer->stop();
    else
        m_timer->start(next);
    emit armed(next);
}

bool AlarmNotifier::stillExists(const QString& eventIdentifier, const QDateTime& occurrenceStart) const
{
    // The occurrence may have moved since; a day either side finds it.
    const EventStore& store = *m_store->eventStore();
    // Searches a two-day window around the stored start in every calendar; a canceled event counts
    // as gone.
    const QList<EventPtr> events = store.events(occurrenceStart.addDays(-1), occurrenceStart.addDays(1), store.calendars());
    return std::any_of(events.begin(), events.end(), [&](const EventPtr& e) {
        return e && e->eventIdentifier == eventIdentifier && e->status != Event::Status::Canceled;
    });
}

void AlarmNotifier::show(const QString& key, const Shown& shown)
{
    // An entry with the same key is replaced, as when a snooze shows its notification again.
    m_shown.insert(key, shown);
    m_notifications->show(shown.summary, shown.body, key);
}

void AlarmNotifier::open(const QString& key)
{
    const auto it = m_shown.constFind(key);
    if (it != m_shown.cend() && m_opener)
        m_opener(it->eventIdentifier, it->occurrenceStart);
}

void AlarmNotifier::snooze(const QString& key)
{
    const auto it = m_shown.constFind(key);
    if (it == m_shown.cend())
        return;
    // The snooze falls due snoozeSecs (600 seconds) after now, keeping the notification's texts
    // and event.
    m_state.addSnooze({key, Clock::now().toUTC().addSecs(snoozeSecs), it->summary, it->body, it->eventIdentifier,
                       it->occurrenceStart});
    saveState();
    // Replanning lets the timer move earlier, to the new snooze end.
    replan();
}

void AlarmNotifier::saveState()
{
    // A failed save is logged to stderr; the state stays in memory.
    if (const auto error = m_state.save())
        std::fprintf(stderr, "quillora-notifier: %s\n", qPrintable(error->message()));
}
