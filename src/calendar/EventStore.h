#pragma once

#include "calendar/Calendar.h"
#include "calendar/Event.h"
#include "calendar/EventTextField.h"
#include "calendar/birthdays/BirthdayScope.h"
#include "util/FileWriteError.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

/// Save/remove scope for repeating events.
enum class EventSpan { ThisEvent = 0, FutureEvents = 1 };

/// Why a store write failed.
struct StoreError {
    enum class Kind { ReadOnly, NotFound, Conflict, InvalidEvent, Io };
    Kind kind = Kind::Io;
    QString message;
    /// The failed file write behind the error (its cause: disk full, read-only, ...), if one was.
    std::optional<FileWriteError> fileError = std::nullopt;
};

/// A test on one text field (the title or the notes) that a query makes before it builds an
/// event: a query over many events then builds, and decodes, only those that pass. An
/// event without the field is tested with nothing.
struct EventTextTest {
    EventTextField field = EventTextField::Title;
    std::function<bool(const std::optional<QString>& value)> passes;
};

/// Success, or a store error.
using StoreResult = std::variant<std::monostate, StoreError>;
inline bool succeeded(const StoreResult& r) { return std::holds_alternative<std::monostate>(r); }

/// The calendar store: the user's calendars on *sources* (local vdir folders, further vdir
/// roots, later CalDAV accounts), with window queries, saves with a span, and a change
/// notification after every change by us, by another program, or by a refresh.
///
/// Used from the main thread; `events()` and `calendars()` may also be called from worker
/// threads (the search) and see a consistent snapshot.
class EventStore : public QObject {
    Q_OBJECT
public:
    /// Authorization codes: 0 not determined, 1 restricted, 2 denied, 3 full access, 4 write-only.
    enum Authorization { NotDetermined = 0, Restricted = 1, Denied = 2, FullAccess = 3, WriteOnly = 4 };

    struct Options {
        QString localRoot;           ///< the "On this device" calendars folder
        QStringList extraVdirRoots;  ///< further vdir roots, each its own source
        QStringList userEmailAddresses; ///< addresses that are "the current user" in attendee lists
        /// Folders of vCard files whose birthdays form a read-only calendar; empty: none.
        QStringList contactFolders;
        /// Reads the contact folders on a worker thread: opening does not wait for them, and
        /// a change notification follows when their birthdays are in.
        bool contactsInBackground = false;
        /// For a store that answers one question: only the birthdays it can show are made into
        /// events (not with `contactsInBackground`). Unset: all of them.
        std::optional<BirthdayScope> birthdayScope;
        /// How often files are re-examined for edits made in place (which folder watching
        /// does not report); 0 turns the timer off.
        int refreshIntervalMs = 5000;
        /// Where decoded items are kept between runs, so opening does not parse every file
        /// again; empty keeps nothing.
        QString cacheFolder;
    };

    explicit EventStore(Options options, QObject* parent = nullptr);
    ~EventStore() override;

    /// The default local root: $XDG_DATA_HOME/quillora/calendars.
    static QString defaultLocalRoot();
    /// The default cache folder: $XDG_CACHE_HOME/quillora/store.
    static QString defaultCacheFolder();

    /// The folder of the calendars on this device.
    QString localRoot() const;

    int authorizationStatus() const;
    /// Opens the sources; `done(granted)` is called later on the main thread.
    void requestFullAccess(std::function<void(bool granted)> done);
    /// Starts reading the sources on a worker thread, for a request for access that is sure
    /// to follow: a start then reads the calendars while the window is being made.
    void openAhead();

    QList<CalendarSourcePtr> sources() const;
    /// Every event calendar, in the store's order (by source, then title).
    QList<CalendarPtr> calendars() const;
    CalendarPtr calendarWithIdentifier(const QString& calendarIdentifier) const;
    CalendarPtr defaultCalendarForNewEvents() const;

    /// Every event and every occurrence overlapping [start, end) in `calendars`; unordered.
    /// With `test`, only those whose field passes it.
    QList<EventPtr> events(const QDateTime& start, const QDateTime& end, const QList<CalendarPtr>& calendars,
        const EventTextTest* test = nullptr) const;
    EventPtr calendarItem(const QString& calendarItemIdentifier) const;

    /// Saves `event` (a new one into its calendar, or the default calendar). Refuses an event
    /// without a start, and one given an end before its start.
    StoreResult save(const EventPtr& event, EventSpan span);
    StoreResult remove(const EventPtr& event, EventSpan span);
    /// Sets the current user's participation status on an invitation and saves it.
    StoreResult respondToInvitation(const EventPtr& event, Participant::Status status, EventSpan span);

    /// Whether the user may not change `event`: its calendar takes no changes, its file holds
    /// content that cannot be written back intact, or it has an organizer other than the user.
    static bool isReadOnly(const Event& event);
    /// Whether two events came from the same version of the same stored item: false once
    /// either was saved again, here or by another program, and for unsaved events.
    static bool isSameStoredVersion(const Event& a, const Event& b);

    EventPtr newEvent() const;
    CalendarPtr newCalendar() const;
    /// Creates or updates a calendar (folder and metadata) on a writable source. Refuses an
    /// empty title and a title another calendar of the same source already has (compared
    /// without regard to case).
    StoreResult saveCalendar(const CalendarPtr& calendar);
    /// Deletes a calendar of a writable source with all its events. Of its folder only the
    /// event files and the calendar's name and colour go; other files and the folder that
    /// still holds them stay.
    StoreResult removeCalendar(const CalendarPtr& calendar);
    /// How many stored events (items, each with its repetitions) a calendar holds.
    int eventCount(const CalendarPtr& calendar) const;

    /// Re-reads sources that changed on disk; a change notification follows if anything did.
    void refreshSourcesIfNecessary();

    void setUserEmailAddresses(const QStringList& addresses);
    void setExtraVdirRoots(const QStringList& roots);
    void setContactFolders(const QStringList& folders);

signals:
    void storeChanged();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
