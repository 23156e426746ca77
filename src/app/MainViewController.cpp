/*
 * Decides which screen fills the root window and runs the calendar access flow. The constructor
 * fills in store-bound access callbacks when none are given, and wires the authorization, store
 * and day-change signals. screen() checks the remembered welcome flag first and only then the
 * shared authorization state. appear() and getStarted() start the access flow; its answers are
 * written into CalendarAuthorization, whose change signal makes onAuthorizationChanged() diagnose
 * the data folder and emit screenChanged. The lifecycle calls count sessions, refresh the store,
 * and check a review schedule that needs enough sessions and enough calendar days since the last
 * stored request.
 */
#include "app/MainViewController.h"

#include "app/CalendarAuthorization.h"
#include "calendar/EventStore.h"
#include "pages/PagerRules.h"
#include "platform/ReviewPrompt.h"
#include "platform/WidgetReloader.h"
#include "settings/GlobalProperties.h"
#include "settings/Settings.h"
#include "util/Clock.h"
#include "util/DateUtils.h"
#include "util/DayChangeWatcher.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <cmath>
#include <cstdio>

MainViewController::MainViewController(const Dependencies& deps, QObject* parent)
    : QObject(parent)
    , m_settings(deps.settings)
    , m_authorization(deps.authorization)
    , m_global(deps.globalProperties)
    , m_store(deps.store)
    , m_access(deps.access)
    , m_widgetReloader(deps.widgetReloader)
    , m_reviewPrompt(deps.reviewPrompt)
    , m_dataFolder(deps.dataFolder)
    , m_dayWatcher(new DayChangeWatcher(this))
{
    // These three are dereferenced without checks below; the store, widget reloader, review prompt
    // and foreground check are tested before each use.
    Q_ASSERT(m_settings && m_authorization && m_global);
    // Read once: a later write by another process does not pull the card back up.
    m_welcomeSeen = m_settings->welcomeSeen();

    if (!m_access.authorizationStatus && m_store) {
        QPointer<EventStore> store = m_store;
        // The lambdas hold a guarded pointer: once the store is gone the status reads Denied and
        // requests are dropped, so their callback never runs.
        m_access.authorizationStatus = [store] { return store ? store->authorizationStatus() : int(EventStore::Denied); };
        m_access.requestFullAccess = [store](std::function<void(bool)> done) {
            if (store)
                store->requestFullAccess(std::move(done));
        };
    }

    // Every state written by appear() or requestAccess() passes through here, so the access
    // problem and the screen are always recomputed together.
    connect(m_authorization, &CalendarAuthorization::authorizationStateChanged, this,
            &MainViewController::onAuthorizationChanged);
    if (m_store && m_widgetReloader)
        connect(m_store, &EventStore::storeChanged, m_widgetReloader, &WidgetReloader::requestReload);
    // Keeps the shared selected date on the new day, set to its start, whenever the watcher
    // reports a change, including from check() after a resume.
    connect(m_dayWatcher, &DayChangeWatcher::dayChanged, this, [this](const QDate& day) {
        if (m_global)
            m_global->setSelectedDate(DateUtils::startOfDay(day.startOfDay()));
    });
}

MainViewController::~MainViewController() = default;

MainViewController::Screen MainViewController::screen() const
{
    // The welcome card wins over any authorization state until getStarted() sets the flag.
    if (!m_welcomeSeen)
        return WelcomeCard;
    switch (m_authorization->authorizationState()) {
    case EventStore::FullAccess:
        return TabArea;
    case EventStore::NotDetermined:
        return AccessPendingCard;
    // Denied, WriteOnly and any other status all land on the access card.
    default:
        return AccessCard;
    }
}

void MainViewController::appear()
{
    // Later show events neither count another session nor ask for access again.
    if (m_appeared)
        return;
    m_appeared = true;
    countSession();
    if (!m_welcomeSeen)
        return;
    // Full access is recorded directly without a request; anything else is settled on the next
    // event-loop turn, after appear() has returned.
    if (m_access.authorizationStatus && m_access.authorizationStatus() == EventStore::FullAccess)
        m_authorization->setAuthorizationState(EventStore::FullAccess);
    else
        QTimer::singleShot(0, this, &MainViewController::authorizeCalendarAccess);
}

void MainViewController::getStarted()
{
    if (m_welcomeSeen)
        return;
    // A closed settings suite drops the write by itself, so the card returns next launch.
    m_settings->setWelcomeSeen(true);
    m_welcomeSeen = true;
    // Emitted before access is asked for, so the view leaves the welcome card at once and shows
    // whatever the authorization state now gives.
    emit screenChanged();
    QTimer::singleShot(0, this, &MainViewController::authorizeCalendarAccess);
}

void MainViewController::authorizeCalendarAccess()
{
    if (!m_access.authorizationStatus || !m_access.requestFullAccess) {
        // No store could be made at all: nothing to ask, access stays refused.
        m_authorization->setAuthorizationState(EventStore::Denied);
        return;
    }
    const int status = m_access.authorizationStatus();
    if (status == EventStore::WriteOnly) {
        // Write-only access is not enough for a diary: ask for full access, and once more
        // if the answer leaves the question open.
        requestAccess([this] {
            if (m_access.authorizationStatus() == EventStore::NotDetermined)
                requestAccess({});
        });
    } else if (status != EventStore::NotDetermined) {
        // Full access and refusals are stored as they are, without asking.
        m_authorization->setAuthorizationState(status);
    } else {
        requestAccess({});
    }
}

void MainViewController::requestAccess(std::function<void()> then)
{
    QPointer<MainViewController> self(this);
    m_access.requestFullAccess([self, then = std::move(then)](bool) {
        // The answer itself is not used; the status read afterwards is what counts.
        if (!self)
            return;
        // The status is read again here because the request may have changed it.
        self->m_authorization->setAuthorizationState(self->m_access.authorizationStatus());
        if (then)
            then();
    });
}

void MainViewController::onAuthorizationChanged()
{
    const int state = m_authorization->authorizationState();
    // A pending question is not a problem; only a settled refusal is traced to the file system.
    if (state == EventStore::FullAccess || state == EventStore::NotDetermined)
        m_accessProblem = NoProblem;
    else
        m_accessProblem = diagnose(m_dataFolder);
    emit screenChanged();
}

void MainViewController::openAppSettings()
{
    // When nothing exists up to the root, no URL is emitted and the button does nothing.
    const QString folder = nearestExistingFolder(m_dataFolder);
    if (!folder.isEmpty())
        emit openUrlRequested(QUrl::fromLocalFile(folder));
}

void MainViewController::countSession()
{
    // Read-modify-write: each call from appear() or enteredForeground() adds exactly one.
    const int count = m_settings->sessionCount() + 1;
    m_settings->setSessionCount(count);
    // Flushed at once so a reader on a pipe sees the line before the process goes on.
    std::printf("Session Count: %d\n", count);
    std::fflush(stdout);
}

void MainViewController::enteredForeground()
{
    countSession();
    if (m_authorization->authorizationState() == EventStore::FullAccess && m_store)
        m_store->refreshSourcesIfNecessary();
    // A turn interrupted by leaving the application must not block turning from now on.
    PagerRules::setPageTurnInProgress(false);
    // A suspend may have slept through midnight.
    m_dayWatcher->check();
}

void MainViewController::becameActive()
{
    requestReviewIfDue();
}

bool MainViewController::requestReviewIfDue()
{
    // The schedule is checked before the window, and the date is written only when a prompt is
    // actually requested, so a missed chance leaves the schedule due.
    if (!isReviewDue(m_settings->sessionCount(), m_settings->dateLastReviewed(), Clock::now()))
        return false;
    if (!m_hasForegroundWindow || !m_hasForegroundWindow() || !m_reviewPrompt)
        return false;
    // Stored as seconds since 1970 with a fraction, the unit calendarDaysSince() reads back.
    m_settings->setDateLastReviewed(double(Clock::now().toMSecsSinceEpoch()) / 1000.0);
    m_reviewPrompt->requestReview();
    return true;
}

qint64 MainViewController::calendarDaysSince(double lastReviewed, const QDateTime& now)
{
    // Beyond ±10^11 s (about 3000 years) the value cannot be a real instant; such a value
    // is treated like the default 0.0 rather than blocking the schedule forever.
    if (!std::isfinite(lastReviewed) || std::fabs(lastReviewed) > 1e11)
        lastReviewed = 0.0;
    // Floor keeps whole milliseconds: 1.0005 s gives 1000.5 ms, which becomes 1000 ms.
    const QDateTime last = QDateTime::fromMSecsSinceEpoch(qint64(std::floor(lastReviewed * 1000.0)), Qt::UTC);
    return DateUtils::daysUntil(last.toLocalTime(), now.toLocalTime());
}

bool MainViewController::isReviewDue(int sessionCount, double lastReviewed, const QDateTime& now)
{
    // For example, 20 sessions and 101 days is due; 19 sessions is never due, whatever the date.
    if (sessionCount < reviewMinimumSessions)
        return false;
    return calendarDaysSince(lastReviewed, now) >= reviewMinimumDays;
}

QString MainViewController::nearestExistingFolder(const QString& path)
{
    if (path.isEmpty())
        return {};
    // A relative path is resolved against the working directory and ".." parts are folded away
    // before the walk up.
    QString candidate = QDir::cleanPath(QDir(path).absolutePath());
    while (true) {
        const QFileInfo info(candidate);
        if (info.isDir())
            return candidate;
        const QString parent = info.path();
        // At the root, path() returns the candidate itself, which ends the loop.
        if (parent == candidate)
            return {};
        candidate = parent;
    }
}

MainViewController::AccessProblem MainViewController::diagnose(const QString& folder)
{
    const QFileInfo info(folder);
    // The order matters: a missing path, then a non-folder, then missing read or enter permission.
    if (!info.exists())
        return CannotBeCreated;
    if (!info.isDir())
        return NotAFolder;
    if (!info.isReadable() || !info.isExecutable())
        return NotReadable;
    // When the file system shows nothing wrong, the refusal is put down to the store.
    return AccessRefused;
}
