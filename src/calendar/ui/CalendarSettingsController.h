#pragma once

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class EventStoreSingleton;

/// The rows of the settings screen that stand in for the platform's account settings: the
/// calendars on this computer (create, rename, recolour, delete), the folders of calendars
/// other programs keep (the "vdirRoots" setting) and the user's e-mail addresses (the
/// "userEmailAddresses" setting). Every action answers with an empty text on success or the
/// text to show; nothing is stored when an input is refused. The lists follow the store's
/// change signal and the two settings.
class CalendarSettingsController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Calendars on this computer: maps with calendarIdentifier, title, color, eventCount.
    Q_PROPERTY(QVariantList localCalendars READ localCalendars NOTIFY localCalendarsChanged)
    /// Added folders: maps with path and calendars (the titles of the calendars found there).
    Q_PROPERTY(QVariantList folders READ folders NOTIFY foldersChanged)
    Q_PROPERTY(QStringList emailAddresses READ emailAddresses NOTIFY emailAddressesChanged)

public:
    explicit CalendarSettingsController(QObject* parent = nullptr);

    /// The store to work on (the published singleton unless set before use).
    void setStore(EventStoreSingleton* store);

    QVariantList localCalendars() const;
    QVariantList folders() const;
    QStringList emailAddresses() const;

    Q_INVOKABLE QString createCalendar(const QString& title, const QColor& color);
    Q_INVOKABLE QString renameCalendar(const QString& calendarIdentifier, const QString& title);
    Q_INVOKABLE QString recolorCalendar(const QString& calendarIdentifier, const QColor& color);
    /// The number of events the delete confirmation names.
    Q_INVOKABLE int eventCount(const QString& calendarIdentifier) const;
    Q_INVOKABLE QString deleteCalendar(const QString& calendarIdentifier);

    /// Adds a folder (a local file URL or a path) after checking it.
    Q_INVOKABLE QString addFolder(const QVariant& folder);
    /// Forgets a folder; nothing in it is touched.
    Q_INVOKABLE void removeFolder(const QString& path);

    Q_INVOKABLE QString addEmailAddress(const QString& typed);
    Q_INVOKABLE void removeEmailAddress(const QString& address);

signals:
    void localCalendarsChanged();
    void foldersChanged();
    void emailAddressesChanged();

private:
    EventStoreSingleton* store() const;
    void connectStore();

    mutable EventStoreSingleton* m_store = nullptr;
    bool m_connected = false;
};
