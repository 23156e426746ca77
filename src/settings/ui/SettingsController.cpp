/*
 * Connects the settings screen to a Settings object. setSettings routes five Settings change
 * signals into one valuesChanged. The position getters turn stored values into picker indexes
 * through SettingsMappings. The choose methods range-check an index before writing through
 * Settings. With no Settings set, the getters return fallback positions and choices are dropped,
 * though chooseTheme still updates GlobalProperties and asks for a widget reload.
 */
#include "SettingsController.h"

#include "settings/GlobalProperties.h"
#include "settings/Settings.h"
#include "settings/SettingsMappings.h"
#include "settings/SettingsSuite.h"

#include <QJsonValue>
#include <cmath>


SettingsController::SettingsController(QObject* parent) : QObject(parent) {}

void SettingsController::setSettings(Settings* settings)
{
    if (m_settings == settings)
        return;
    // Cuts every connection from the old Settings to this controller, so its signals stop firing
    // valuesChanged once it is replaced.
    if (m_settings)
        disconnect(m_settings, nullptr, this, nullptr);
    m_settings = settings;
    if (m_settings) {
        // Each setting a picker shows feeds the single valuesChanged, so QML re-reads all five
        // positions when any one of them changes.
        for (auto signal : {&Settings::primarySortSettingChanged, &Settings::secondarySortSettingChanged,
                 &Settings::numberOfMonthsAheadChanged, &Settings::numberOfMonthsBackChanged,
                 &Settings::firstWeekdayChanged})
            connect(m_settings, signal, this, &SettingsController::valuesChanged);
    }
    // Both signals fire even when the new object is null, so bindings move over to the fallback
    // positions.
    emit settingsChanged();
    emit valuesChanged();
}

void SettingsController::setGlobalProperties(GlobalProperties* global)
{
    if (m_global == global)
        return;
    m_global = global;
    emit settingsChanged();
}

QStringList SettingsController::sortLabels()
{
    QStringList out;
    for (const SortMapping& m : SettingsMappings::sortMappings())
        out << m.label;
    return out;
}

QStringList SettingsController::searchPeriodLabels()
{
    QStringList out;
    for (const SearchPeriodMapping& m : SettingsMappings::searchPeriodMappings())
        out << m.label;
    return out;
}

QStringList SettingsController::weekdayNames()
{
    QStringList out;
    for (int day = 1; day <= 7; ++day)
        out << SettingsMappings::weekdayName(day);
    return out;
}

// The sort pickers read what is stored as it is, so an out-of-range value shows the first
// option instead of the value the rest of the program falls back to.
int SettingsController::storedInt(const QString& key, int fallback) const
{
    // With no Settings or no suite, the picker shows the fallback.
    if (!m_settings || !m_settings->suite())
        return fallback;
    const QJsonValue v = m_settings->suite()->value(key);
    const double d = v.toDouble(fallback);
    // Only a whole JSON number whose magnitude is below 1e9 is converted to int, and the bound
    // keeps the cast inside int's range. A stored 3.0 gives 3, while 2.5, a string or 1e12 give
    // the fallback.
    return v.isDouble() && d == std::floor(d) && std::abs(d) < 1e9 ? int(d) : fallback;
}

int SettingsController::primarySortPosition() const
{
    // The fallbacks 0 and 1 equal SortOption::startTime and SortOption::calendar.
    return SettingsMappings::sortPositionOf(storedInt(QStringLiteral("primarySortSetting"), 0));
}

int SettingsController::secondarySortPosition() const
{
    return SettingsMappings::sortPositionOf(storedInt(QStringLiteral("secondarySortSetting"), 1));
}

int SettingsController::monthsAheadPosition() const
{
    return m_settings ? SettingsMappings::searchPeriodPositionOf(m_settings->numberOfMonthsAhead()) : 0;
}

int SettingsController::monthsBackPosition() const
{
    return m_settings ? SettingsMappings::searchPeriodPositionOf(m_settings->numberOfMonthsBack()) : 0;
}

int SettingsController::firstWeekdayPosition() const
{
    // Weekdays are stored 1 to 7, with day 1 first in weekdayNames, so a stored 2 shows at
    // position 1.
    return m_settings ? m_settings->firstWeekday() - 1 : Settings::localeFirstWeekday() - 1;
}

QString SettingsController::version()
{
    return QStringLiteral(QUILLORA_VERSION);
}

void SettingsController::choosePrimarySort(int position)
{
    // The position is written as the raw sort value. Only 0 to 3 pass fromRaw, and anything else,
    // such as 4 or -1, is ignored.
    if (m_settings && SortOption::fromRaw(position))
        m_settings->setPrimarySortSetting(position);
}

void SettingsController::chooseSecondarySort(int position)
{
    if (m_settings && SortOption::fromRaw(position))
        m_settings->setSecondarySortSetting(position);
}

void SettingsController::chooseMonthsAhead(int position)
{
    // The index must fall inside the search-period table, and the value found at that index is
    // stored, not the index itself.
    if (m_settings && position >= 0 && position < int(SettingsMappings::searchPeriodMappings().size()))
        m_settings->setNumberOfMonthsAhead(SettingsMappings::searchPeriodValueAt(position));
}

void SettingsController::chooseMonthsBack(int position)
{
    if (m_settings && position >= 0 && position < int(SettingsMappings::searchPeriodMappings().size()))
        m_settings->setNumberOfMonthsBack(SettingsMappings::searchPeriodValueAt(position));
}

void SettingsController::chooseFirstWeekday(int position)
{
    // Position 0 to 6 becomes weekday 1 to 7, the inverse of firstWeekdayPosition.
    if (m_settings && position >= 0 && position < 7)
        m_settings->setFirstWeekday(position + 1);
}

void SettingsController::chooseTheme(const QString& rawValue)
{
    if (m_settings)
        m_settings->setTheme(rawValue);
    if (m_global)
        m_global->setThemeString(rawValue);
    // The reload is requested even when neither a Settings nor a GlobalProperties object is set.
    emit widgetReloadRequested();
}

QString SettingsController::ordinal(int number)
{
    return SettingsMappings::ordinal(number);
}
