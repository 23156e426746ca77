#pragma once

#include <QByteArray>
#include <QString>

class EventStoreSingleton;

/// Calendar folders in the vdir layout below `root`, filled with small one-event files.
class VdirFixture {
public:
    explicit VdirFixture(const QString& root);

    QString root() const { return m_root; }
    /// A calendar folder with its display name and colour ("#RRGGBB"); returns its path.
    QString addCalendar(const QString& folder, const QString& title, const QString& color) const;
    /// One VEVENT in `folder`/`uid`.ics; returns the file's path. Times are local
    /// (Europe/Berlin) "YYYYMMDDTHHMMSS", or "YYYYMMDD" dates for all-day events; a null
    /// summary writes none; line feeds in `notes` are escaped as iCalendar wants.
    QString addEvent(const QString& folder, const QString& uid, const QString& summary, const QString& start,
        const QString& end, const QString& notes = {}) const;

    static void writeFile(const QString& path, const QByteArray& bytes);
    static QByteArray readFile(const QString& path);
    /// Asks `store` for access and waits until it has answered; true when granted.
    static bool grantAccess(EventStoreSingleton& store);

private:
    QString m_root;
};
