#pragma once

#include "calendar/CalendarBackend.h"
#include "calendar/birthdays/BirthdayCache.h"
#include "calendar/birthdays/BirthdayScope.h"

#include <QFuture>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <mutex>

/// The birthdays of the user's contacts as one read-only calendar, "Birthdays", in a source
/// of its own, "Contacts": one yearly all-day event per contact with a birthday, made in
/// memory from the vCard folders and never written anywhere.
///
/// A scan lists the folders with the stamps of their files and reads only the files that
/// changed since the last scan; with a cache folder, what each file held is also kept between
/// runs, so a new run reads no contact file that did not change. There is no calendar while
/// none of the folders exists.
///
/// In the background mode a load hands out the birthdays of the last finished scan and starts
/// the next scan on a worker thread (the first one once the event loop runs again, so it does
/// not compete with the reading of the calendars for the processor); when that scan finds a
/// change it calls `onChange`, and the next load hands out the new birthdays. Opening the
/// store then never waits for the contacts. Otherwise each load scans at once (the
/// command-line tools want a complete answer), and with a scope makes events only of the
/// birthdays the scope needs; the first of those scans starts when the source is made, so it
/// runs while the calendars are read.
class BirthdaySource final : public CalendarBackend {
public:
    /// The identifier of the birthday calendar (and the start of its items' identifiers).
    static const QString kCalendarIdentifier;

    /// `cacheFolder` empty: nothing is kept between runs. `onChange` (background mode only) is
    /// called on the worker thread. `scope` is for the immediate mode only.
    BirthdaySource(QStringList folders, QString cacheFolder, std::function<void()> onChange = nullptr,
                   std::optional<BirthdayScope> scope = std::nullopt);
    ~BirthdaySource() override;

    CalendarSourcePtr source() const override { return m_source; }
    bool open(QString* error) override;
    QList<CalendarContent> load(const QHash<QString, CalendarContent>& previous) override;
    StoreResult writeItem(const Calendar& calendar, const QString& name, const QByteArray& bytes, const FileStamp& expected,
                          IcalItemPtr* written) override;
    StoreResult removeItem(const Calendar& calendar, const QString& name, const FileStamp& expected) override;
    QString newItemName(const Calendar& calendar, const QByteArray& uid) const override;
    StoreResult saveCalendar(Calendar& calendar) override;
    bool isWritable() const override { return false; }
    QStringList watchPaths() const override { return m_state.directories; }

    /// Waits for a scan running in the background.
    void waitForScan();

    /// What a scan knows; a scan works on its own copy and hands a new one back.
    struct State {
        bool cacheRead = false;
        bool built = false;       ///< `items` were made for `records`
        bool exists = false;      ///< some folder exists
        BirthdayRecords records;
        QHash<QString, QList<IcalItemPtr>> itemsOfFile; ///< made once per file version
        QHash<QString, IcalItemPtr> items;              ///< by item name
        QStringList directories;
    };

private:
    StoreResult refused(const Calendar& calendar) const;
    /// `state` after a look at the folders; `changed` tells whether the birthdays changed.
    /// With a `scope`, only the items it needs are made, and none is kept for the next scan.
    static State scan(const QStringList& folders, const QString& cacheFile, State state, bool* changed,
                      const BirthdayScope* scope = nullptr);

    QStringList m_folders;
    QString m_cacheFile;
    std::function<void()> m_onChange;
    std::optional<BirthdayScope> m_scope;
    CalendarSourcePtr m_source;
    CalendarPtr m_calendar;
    void startScan();

    State m_state;
    QFuture<State> m_scan;
    bool m_scanScheduled = false;
    bool m_scanStarted = false;
    /// Between the load and the running scan: whether another load was asked for before it ended.
    struct ScanSync {
        std::mutex mutex;
        bool ended = false;
        bool rescan = false;
    };
    std::shared_ptr<ScanSync> m_scanSync;
    QObject m_context; ///< cancels a scheduled start when the source goes
};
