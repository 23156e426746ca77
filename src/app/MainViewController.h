#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>

class CalendarAuthorization;
class DayChangeWatcher;
class EventStore;
class GlobalProperties;
class ReviewPrompt;
class Settings;
class WidgetReloader;

/// The decisions of the root view: which screen fills the window (welcome card, the card
/// while access is being asked for, the access card, or the tab area), the access flow
/// against the calendar store, session counting, the review schedule, the widget reload after
/// store changes, and moving the selected date when the day changes. The view only binds to
/// `screen` and calls the actions; the application's lifecycle reaches it through
/// `enteredForeground()` and `becameActive()`.
class MainViewController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool welcomeSeen READ welcomeSeen NOTIFY screenChanged)
    Q_PROPERTY(Screen screen READ screen NOTIFY screenChanged)
    Q_PROPERTY(AccessProblem accessProblem READ accessProblem NOTIFY screenChanged)
    /// The calendar data folder the access card talks about.
    Q_PROPERTY(QString dataFolder READ dataFolder CONSTANT)

public:
    enum Screen { WelcomeCard, AccessPendingCard, AccessCard, TabArea };
    Q_ENUM(Screen)

    /// Why access is missing, as far as the data folder tells (shown on the access card).
    enum AccessProblem {
        NoProblem,       ///< access granted, or not asked for yet
        NotAFolder,      ///< the data folder's path holds something that is not a folder
        NotReadable,     ///< the folder exists but cannot be read
        CannotBeCreated, ///< the folder is missing and could not be made
        AccessRefused,   ///< the folder looks fine, yet the store refused access
    };
    Q_ENUM(AccessProblem)

    /// How calendar access is read and asked for. Bound to the store unless given.
    struct CalendarAccess {
        std::function<int()> authorizationStatus;
        /// Asks for full access; the callback runs later on the main thread.
        std::function<void(std::function<void(bool granted)>)> requestFullAccess;
    };

    struct Dependencies {
        Settings* settings = nullptr;
        CalendarAuthorization* authorization = nullptr;
        GlobalProperties* globalProperties = nullptr;
        EventStore* store = nullptr; ///< change notification and source refresh
        CalendarAccess access;        ///< defaults to `store`'s own authorization
        WidgetReloader* widgetReloader = nullptr;
        ReviewPrompt* reviewPrompt = nullptr;
        QString dataFolder; ///< the store's local calendars folder
    };

    explicit MainViewController(const Dependencies& deps, QObject* parent = nullptr);
    ~MainViewController() override;

    bool welcomeSeen() const { return m_welcomeSeen; }
    Screen screen() const;
    AccessProblem accessProblem() const { return m_accessProblem; }
    QString dataFolder() const { return m_dataFolder; }
    DayChangeWatcher* dayChangeWatcher() const { return m_dayWatcher; }

    /// Tells whether a window of the application is visible and active right now; a review
    /// is only asked for in such a window. Without it no review is ever asked for.
    void setForegroundWindowCheck(std::function<bool()> check) { m_hasForegroundWindow = std::move(check); }

    /// The first display of the root view (later calls do nothing): counts the session and,
    /// once the welcome card has been dismissed, settles calendar access.
    Q_INVOKABLE void appear();
    /// The welcome card's button: remembers it was seen, leaves the card at once and asks for
    /// calendar access.
    Q_INVOKABLE void getStarted();
    /// The access card's button: opens the nearest existing folder of the data folder in the
    /// file manager, where the user can fix what blocks access.
    Q_INVOKABLE void openAppSettings();

    /// Asks the store for access as its current status requires and stores the answer.
    void authorizeCalendarAccess();
    /// Adds one to "sessionCount" and writes "Session Count: N" to the standard output.
    void countSession();
    /// The application came back to the foreground.
    void enteredForeground();
    /// The application became active.
    void becameActive();
    /// Shows the review banner when enough sessions and days have passed; true when it did.
    bool requestReviewIfDue();

    /// Whole local calendar days from the day of `lastReviewed` (seconds since 1970 UTC) to
    /// the day of `now`; negative when the stored instant lies in the future.
    static qint64 calendarDaysSince(double lastReviewed, const QDateTime& now);
    /// The review schedule: at least 20 sessions and at least 101 calendar days since the last
    /// request.
    static bool isReviewDue(int sessionCount, double lastReviewed, const QDateTime& now);
    /// The deepest folder that exists on the way from `path` to the root.
    static QString nearestExistingFolder(const QString& path);
    /// What keeps the store out of `folder`, judged from the file system.
    static AccessProblem diagnose(const QString& folder);

    static constexpr int reviewMinimumSessions = 20;
    static constexpr int reviewMinimumDays = 101;

signals:
    void screenChanged();
    /// A URL (folder or web page) should be opened by the desktop.
    void openUrlRequested(const QUrl& url);

private:
    void requestAccess(std::function<void()> then);
    void onAuthorizationChanged();

    QPointer<Settings> m_settings;
    QPointer<CalendarAuthorization> m_authorization;
    QPointer<GlobalProperties> m_global;
    QPointer<EventStore> m_store;
    CalendarAccess m_access;
    QPointer<WidgetReloader> m_widgetReloader;
    QPointer<ReviewPrompt> m_reviewPrompt;
    QString m_dataFolder;
    DayChangeWatcher* m_dayWatcher = nullptr;
    std::function<bool()> m_hasForegroundWindow;
    bool m_welcomeSeen = false;
    bool m_appeared = false;
    AccessProblem m_accessProblem = NoProblem;
};
