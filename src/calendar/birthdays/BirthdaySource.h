#pragma once

#include "calendar/CalendarBackend.h"
#include "calendar/birthdays/BirthdayCache.h"

#include <QHash>
#include <QStringList>

/// The birthdays of the user's contacts as one read-only calendar, "Birthdays", in a source
/// of its own, "Contacts": one yearly all-day event per contact with a birthday, made in
/// memory from the vCard folders and never written anywhere.
///
/// Each load lists the folders with the stamps of their files and reads only the files that
/// changed since the last load; with a cache folder, what each file held is also kept
/// between runs, so opening the store reads no contact file that did not change. There is
/// no calendar while none of the folders exists.
class BirthdaySource final : public CalendarBackend {
public:
    /// The identifier of the birthday calendar (and the start of its items' identifiers).
    static const QString kCalendarIdentifier;

    /// `cacheFolder` empty: nothing is kept between runs.
    BirthdaySource(QStringList folders, QString cacheFolder);

    CalendarSourcePtr source() const override { return m_source; }
    bool open(QString* error) override;
    QList<CalendarContent> load(const QHash<QString, CalendarContent>& previous) override;
    StoreResult writeItem(const Calendar& calendar, const QString& name, const QByteArray& bytes, const FileStamp& expected,
                          IcalItemPtr* written) override;
    StoreResult removeItem(const Calendar& calendar, const QString& name, const FileStamp& expected) override;
    QString newItemName(const Calendar& calendar, const QByteArray& uid) const override;
    StoreResult saveCalendar(Calendar& calendar) override;
    bool isWritable() const override { return false; }
    QStringList watchPaths() const override { return m_directories; }

private:
    StoreResult refused(const Calendar& calendar) const;
    /// Re-reads the changed files; true when the birthdays changed.
    bool update(const ContactFolders::Listing& listing);
    void rebuildItems();

    QStringList m_folders;
    QString m_cacheFile;
    CalendarSourcePtr m_source;
    CalendarPtr m_calendar;
    bool m_cacheRead = false;
    BirthdayRecords m_records;
    QHash<QString, QList<IcalItemPtr>> m_itemsOfFile; ///< made once per file version
    QHash<QString, IcalItemPtr> m_items;              ///< by item name
    QStringList m_directories;
};
