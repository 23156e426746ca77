#pragma once

#include "pages/ui/EventRowValues.h"
#include "search/SearchViewModel.h"

#include <QAbstractListModel>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class EventStoreSingleton;

/// The search tab's controller and its list of results. Made inside `EventSearchView` with the
/// store and the user's period as inputs; it decides when a search starts and with which
/// configuration, and offers each result as an event row of its start day, with whether it
/// opens a new day (and so gets a day title bar).
///
/// - Setting `searchText` (each keystroke, the field's clear button) runs a title search with
///   the plain configuration; an empty text empties the list.
/// - `cancel()` returns to the plain configuration and an empty text; `runSpecialSearch()`
///   runs one of the ready-made notes searches and leaves the text alone.
/// - A change in the store runs the current search again.
class SearchResultsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(EventStoreSingleton* store READ store WRITE setStore NOTIFY storeChanged)
    /// The period: the "numberOfMonthsBack" and "numberOfMonthsAhead" settings.
    Q_PROPERTY(int monthsBack READ monthsBack WRITE setMonthsBack NOTIFY periodChanged)
    Q_PROPERTY(int monthsAhead READ monthsAhead WRITE setMonthsAhead NOTIFY periodChanged)
    Q_PROPERTY(bool showEndTimes READ showEndTimes WRITE setShowEndTimes NOTIFY lookChanged)
    /// Marker colours take their dark values.
    Q_PROPERTY(bool darkAppearance READ darkAppearance WRITE setDarkAppearance NOTIFY lookChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    /// A ready-made (notes) search is in effect.
    Q_PROPERTY(bool metaSearch READ metaSearch NOTIFY configurationChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    /// The current search is still walking its period.
    Q_PROPERTY(bool searching READ searching NOTIFY searchingChanged)
    /// Nothing typed, nothing listed and no ready-made search: the panel of ready-made searches shows.
    Q_PROPERTY(bool showsPanel READ showsPanel NOTIFY showsPanelChanged)
    /// The panel's two headings, upper-cased, and its buttons: lists of { index, label }.
    Q_PROPERTY(QString tasksHeading READ tasksHeading CONSTANT)
    Q_PROPERTY(QString colorsHeading READ colorsHeading CONSTANT)
    Q_PROPERTY(QVariantList taskSearches READ taskSearches CONSTANT)
    Q_PROPERTY(QVariantList colorSearches READ colorSearches CONSTANT)
    /// The field takes the keyboard focus when the tab opens: on computers without a touch
    /// screen, where that brings up no on-screen keyboard.
    Q_PROPERTY(bool focusFieldOnOpen READ focusFieldOnOpen CONSTANT)
    /// What a screen reader reads for the list.
    Q_PROPERTY(QString accessibleListName READ accessibleListName NOTIFY countChanged)

public:
    enum Role {
        FirstOfDayRole = EventRowValues::FirstFreeRole,
        DayRole, ///< the event's start: the day of its row and of its title bar
    };
    Q_ENUM(Role)

    explicit SearchResultsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    EventStoreSingleton* store() const { return m_store; }
    void setStore(EventStoreSingleton* store);
    int monthsBack() const { return m_monthsBack; }
    void setMonthsBack(int months);
    int monthsAhead() const { return m_monthsAhead; }
    void setMonthsAhead(int months);
    bool showEndTimes() const { return m_showEndTimes; }
    void setShowEndTimes(bool on);
    bool darkAppearance() const { return m_dark; }
    void setDarkAppearance(bool dark);
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString& text);
    bool metaSearch() const;
    int count() const { return int(m_rows.size()); }
    bool searching() const { return m_engine.isSearching(); }
    bool showsPanel() const;
    QString tasksHeading() const;
    QString colorsHeading() const;
    QVariantList taskSearches() const;
    QVariantList colorSearches() const;
    QString accessibleListName() const;
    static bool focusFieldOnOpen();

    /// The screen appeared: the plain configuration, no search.
    Q_INVOKABLE void appear();
    /// Back to the plain configuration and an empty text; the list empties.
    Q_INVOKABLE void cancel();
    /// Runs ready-made search `index` (of the panel's lists); the text stays.
    Q_INVOKABLE void runSpecialSearch(int index);
    /// Toggles the task in `row` (its check box was pressed); the row shows the new state at
    /// once. False when it is not a task.
    Q_INVOKABLE bool toggleTask(int row);
    /// The event of `row` (opaque to QML), for the event dialog.
    Q_INVOKABLE QVariant eventAt(int row) const;

    SearchViewModel& engine() { return m_engine; }

signals:
    void storeChanged();
    void periodChanged();
    void lookChanged();
    void searchTextChanged();
    void configurationChanged();
    void countChanged();
    void searchingChanged();
    void showsPanelChanged();

private:
    struct Row {
        EventRowValues values;
        bool firstOfDay = false;
    };

    void rerun();
    void resetRows();
    void appendRows(qsizetype first);
    Row makeRow(qsizetype index) const;
    void refreshAllRows();
    /// Emits `showsPanelChanged` when the panel's rule gives another answer than before.
    void updatePanel();

    SearchViewModel m_engine;
    EventStoreSingleton* m_store = nullptr;
    QList<Row> m_rows;
    QString m_searchText;
    int m_monthsBack = 12;
    int m_monthsAhead = 6;
    bool m_showEndTimes = false;
    bool m_dark = false;
    bool m_showsPanel = true;
};
