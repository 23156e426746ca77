/*
 * Wraps a SearchViewModel as a QML list model and decides when it searches and with which
 * configuration. The engine's reset and append signals are mirrored into m_rows, which is kept
 * index for index in step with the engine's result list, so row i is built from entry i. Text,
 * cancel and ready-made searches set the configuration and start a search, and a store change
 * reruns the current one. The panel flag is recomputed from text, rows and configuration whenever
 * one of them may have changed.
 */
#include "SearchResultsModel.h"

#include "calendar/EventStoreSingleton.h"
#include "calendar/EventTags.h"
#include "calendar/TaskToggle.h"
#include "search/SearchMatching.h"
#include "search/SpecialSearches.h"
#include "util/DateUtils.h"

#include <QInputDevice>
#include <QPointer>

SearchResultsModel::SearchResultsModel(QObject* parent)
    : QAbstractListModel(parent)
{
    // The engine emits these from apply, which it queues to the main thread, so the rows change on
    // the thread the view reads them.
    connect(&m_engine, &SearchViewModel::searchResultsReset, this, &SearchResultsModel::resetRows);
    connect(&m_engine, &SearchViewModel::searchResultsAppended, this, &SearchResultsModel::appendRows);
    connect(&m_engine, &SearchViewModel::searchingChanged, this, &SearchResultsModel::searchingChanged);
    // A configuration change can flip metaSearch, which is part of the panel's rule.
    connect(&m_engine, &SearchViewModel::searchConfigurationChanged, this, [this] {
        emit configurationChanged();
        updatePanel();
    });
    // Starting plain keeps metaSearch false, so the panel shows, and no search runs yet.
    m_engine.setSearchConfiguration(SpecialSearches::plainConfiguration(m_monthsBack, m_monthsAhead));
}

int SearchResultsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SearchResultsModel::data(const QModelIndex& index, int role) const
{
    // An invalid index or a child index gives an empty QVariant.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_rows.at(index.row());
    switch (role) {
    case FirstOfDayRole:
        return row.firstOfDay;
    case DayRole:
        return row.values.event->startDate;
    default:
        return row.values.data(role);
    }
}

QHash<int, QByteArray> SearchResultsModel::roleNames() const
{
    // The event row roles, extended by the two roles of this list.
    QHash<int, QByteArray> names = EventRowValues::roleNames();
    names.insert(FirstOfDayRole, "firstOfDay");
    names.insert(DayRole, "day");
    return names;
}

void SearchResultsModel::setStore(EventStoreSingleton* store)
{
    if (store == m_store)
        return;
    // Drops every connection from the old store, so its changes no longer rerun the search.
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
    m_store = store;
    // The engine gets the store's underlying EventStore. Searches already running keep the one
    // they began with.
    m_engine.setStore(store ? store->eventStore() : nullptr);
    if (m_store)
        connect(m_store, &EventStoreSingleton::storeChanged, this, &SearchResultsModel::rerun);
    emit storeChanged();
}

void SearchResultsModel::setMonthsBack(int months)
{
    if (months == m_monthsBack)
        return;
    m_monthsBack = months;
    // No search runs here. The new months take effect when setSearchText, cancel or
    // runSpecialSearch next builds a configuration. rerun keeps the configuration the engine
    // already holds.
    emit periodChanged();
}

void SearchResultsModel::setMonthsAhead(int months)
{
    if (months == m_monthsAhead)
        return;
    m_monthsAhead = months;
    emit periodChanged();
}

void SearchResultsModel::setShowEndTimes(bool on)
{
    if (on == m_showEndTimes)
        return;
    m_showEndTimes = on;
    // The row values depend on end times and appearance, so every row is rebuilt.
    refreshAllRows();
    emit lookChanged();
}

void SearchResultsModel::setDarkAppearance(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    refreshAllRows();
    emit lookChanged();
}

void SearchResultsModel::setSearchText(const QString& text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit searchTextChanged();
    // Each keystroke goes back to the plain configuration, so typing ends a ready-made search.
    m_engine.setSearchConfiguration(SpecialSearches::plainConfiguration(m_monthsBack, m_monthsAhead));
    m_engine.search(m_searchText);
    // The text changed now, but the rows change only when the engine's first window arrives, and
    // resetRows updates the panel again then.
    updatePanel();
}

bool SearchResultsModel::metaSearch() const
{
    return m_engine.searchConfiguration().metaSearch;
}

bool SearchResultsModel::showsPanel() const
{
    // An empty text with no rows in the plain configuration shows the panel. A notes search that
    // found nothing keeps it hidden.
    return m_searchText.isEmpty() && m_rows.isEmpty() && !metaSearch();
}

void SearchResultsModel::appear()
{
    // Only the configuration changes here; the text and the list stay as they are.
    m_engine.setSearchConfiguration(SpecialSearches::plainConfiguration(m_monthsBack, m_monthsAhead));
}

void SearchResultsModel::cancel()
{
    m_engine.setSearchConfiguration(SpecialSearches::plainConfiguration(m_monthsBack, m_monthsAhead));
    if (!m_searchText.isEmpty()) {
        m_searchText.clear();
        emit searchTextChanged();
    }
    // This runs even when the text was already empty, so a running notes search stops being
    // current and the list empties.
    m_engine.search(QString());
    updatePanel();
}

void SearchResultsModel::runSpecialSearch(int index)
{
    const QList<SpecialSearches::Entry>& entries = SpecialSearches::all();
    if (index < 0 || index >= entries.size())
        return;
    // The text passed must not be empty, because the engine clears the list for an empty text
    // without asking the store.
    m_engine.setSearchConfiguration(SpecialSearches::configuration(entries.at(index), m_monthsBack, m_monthsAhead));
    // Any text serves: a notes search does not look at it.
    m_engine.search(QStringLiteral("none"));
}

void SearchResultsModel::rerun()
{
    // A notes search gets the placeholder text again. A title search reuses the typed text, and an
    // empty text only clears the list.
    m_engine.search(metaSearch() ? QStringLiteral("none") : m_searchText);
}

bool SearchResultsModel::toggleTask(int row)
{
    // Returns false for a row out of range, or with no store to save to.
    if (row < 0 || row >= m_rows.size() || !m_store)
        return false;
    const EventPtr event = m_rows.at(row).values.event;
    if (!EventTags::isTask(*event))
        return false;
    // The store's change notification runs the search again; a refused save puts the notes
    // back, which the row shows at once.
    QPointer<SearchResultsModel> self(this);
    // The current completed state goes to the toggle. The QPointer keeps the callback from
    // touching a model destroyed before the save answers.
    TaskToggle::toggle(m_store->eventStore(), event, EventTags::isCompleted(*event), [self](const StoreResult& result) {
        if (self && !succeeded(result))
            self->refreshAllRows();
    });
    // The row is rebuilt at once from the engine's entry at the same index, without waiting for
    // the store.
    m_rows[row] = makeRow(row);
    emit dataChanged(index(row), index(row));
    return true;
}

bool SearchResultsModel::focusFieldOnOpen()
{
    const QList<const QInputDevice*> devices = QInputDevice::devices();
    // True when no input device is a touch screen, including when no devices are reported at all.
    return std::none_of(devices.begin(), devices.end(),
        [](const QInputDevice* d) { return d->type() == QInputDevice::DeviceType::TouchScreen; });
}

QVariant SearchResultsModel::eventAt(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    // A row out of range gives an invalid QVariant.
    return QVariant::fromValue(m_rows.at(row).values.event);
}

SearchResultsModel::Row SearchResultsModel::makeRow(qsizetype index) const
{
    const QList<EventPtr>& results = m_engine.searchResultArray();
    const EventPtr& event = results.at(index);
    // isFirstOfDay looks only at the entry before, so rows already built keep their day title bar
    // when later windows are appended.
    return { EventRowValues::make(event, event->startDate, true, m_showEndTimes, m_dark),
        SearchMatching::isFirstOfDay(results, index) };
}

void SearchResultsModel::resetRows()
{
    // The old size is kept so that countChanged fires only when the number of rows really changed.
    const qsizetype before = m_rows.size();
    beginResetModel();
    m_rows.clear();
    const qsizetype n = m_engine.searchResultArray().size();
    m_rows.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        m_rows.append(makeRow(i));
    endResetModel();
    if (before != m_rows.size())
        emit countChanged();
    updatePanel();
}

void SearchResultsModel::appendRows(qsizetype first)
{
    const qsizetype n = m_engine.searchResultArray().size();
    // When first is not where m_rows ends, or nothing was added, the whole list is rebuilt. With
    // 10 rows, first 10 and 14 results, rows 10 to 13 are inserted.
    if (first != m_rows.size() || n <= first) {
        resetRows();
        return;
    }
    beginInsertRows(QModelIndex(), int(first), int(n - 1));
    for (qsizetype i = first; i < n; ++i)
        m_rows.append(makeRow(i));
    endInsertRows();
    emit countChanged();
    updatePanel();
}

void SearchResultsModel::refreshAllRows()
{
    // With no rows, index(-1) would give no valid range to report, so nothing is emitted.
    if (m_rows.isEmpty())
        return;
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        m_rows[i] = makeRow(i);
    emit dataChanged(index(0), index(int(m_rows.size()) - 1));
}

void SearchResultsModel::updatePanel()
{
    const bool shows = showsPanel();
    if (shows == m_showsPanel)
        return;
    m_showsPanel = shows;
    emit showsPanelChanged();
}

QString SearchResultsModel::tasksHeading() const
{
    return DateUtils::upperCased(qtTrId("TASKS"));
}

QString SearchResultsModel::colorsHeading() const
{
    return DateUtils::upperCased(qtTrId("COLORED_CALENDAR_ITEMS"));
}

namespace {
// Each button carries its index in SpecialSearches::all, which runSpecialSearch takes, and its
// translated label.
QVariantList searchesOf(SpecialSearches::Group group)
{
    QVariantList out;
    const QList<SpecialSearches::Entry>& entries = SpecialSearches::all();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries.at(i).group == group)
            out << QVariantMap{ { QStringLiteral("index"), int(i) },
                { QStringLiteral("label"), qtTrId(entries.at(i).labelKey) } };
    }
    return out;
}
} // namespace

QVariantList SearchResultsModel::taskSearches() const
{
    return searchesOf(SpecialSearches::Group::Tasks);
}

QVariantList SearchResultsModel::colorSearches() const
{
    return searchesOf(SpecialSearches::Group::Colors);
}

QString SearchResultsModel::accessibleListName() const
{
    return qtTrId("SEARCH_RESULTS %@").arg(count());
}
