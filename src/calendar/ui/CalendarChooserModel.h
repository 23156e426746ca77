#pragma once

#include "calendar/CalendarChooserRows.h"

#include <QAbstractListModel>
#include <QQmlEngine>
#include <QQmlParserStatus>

class EventStoreSingleton;

/// The rows of the calendar chooser, read once from the store when the chooser is made.
/// Showing calendars (`singleSelect` false): every calendar, ticked when shown; a tap ticks or
/// unticks it, saves the choice at once and asks the widgets to reload. Picking the calendar
/// for events (`singleSelect` true): only calendars that take changes; a tap makes the row's
/// calendar the current one and emits `calendarChosen`.
class CalendarChooserModel : public QAbstractListModel, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool singleSelect READ singleSelect WRITE setSingleSelect NOTIFY singleSelectChanged)
    Q_PROPERTY(QString currentCalendarIdentifier READ currentCalendarIdentifier WRITE setCurrentCalendarIdentifier
                   NOTIFY currentCalendarIdentifierChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        CalendarIdentifierRole = Qt::UserRole + 1,
        TitleRole,
        ColorRole,
        SourceTitleRole,
        BirthdayRole,
        TickedRole,
    };

    explicit CalendarChooserModel(QObject* parent = nullptr);

    /// The store to read (the published singleton unless set).
    void setStore(EventStoreSingleton* store) { m_store = store; }
    /// Reads the calendars and, when showing calendars, the saved choice.
    Q_INVOKABLE void reload();
    /// What a tap on the row's button does.
    Q_INVOKABLE void activate(int row);

    bool singleSelect() const { return m_singleSelect; }
    void setSingleSelect(bool single);
    QString currentCalendarIdentifier() const { return m_current; }
    void setCurrentCalendarIdentifier(const QString& identifier);
    int count() const { return static_cast<int>(m_rows.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void singleSelectChanged();
    void currentCalendarIdentifierChanged();
    void countChanged();
    void calendarChosen(const QString& calendarIdentifier);

private:
    bool ticked(const CalendarPtr& calendar) const;

    EventStoreSingleton* m_store = nullptr;
    bool m_singleSelect = false;
    QString m_current;
    QList<CalendarChooserRow> m_rows;
    QList<CalendarPtr> m_selection;
};
