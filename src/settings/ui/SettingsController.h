#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class GlobalProperties;
class Settings;

/// The state of the settings screen's pickers: the option labels, which option each picker
/// shows for what is stored (a value that matches no option shows the first, and showing it
/// writes nothing), and the writes of a user's choice. Choosing a theme stores it, makes it
/// this run's theme at once and asks the widgets to reload.
class SettingsController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Settings* settings READ settings WRITE setSettings NOTIFY settingsChanged)
    Q_PROPERTY(GlobalProperties* globalProperties READ globalProperties WRITE setGlobalProperties NOTIFY
                   settingsChanged)
    Q_PROPERTY(QStringList sortLabels READ sortLabels CONSTANT)
    Q_PROPERTY(QStringList searchPeriodLabels READ searchPeriodLabels CONSTANT)
    /// The seven weekday names, Sunday first, as the first-day picker lists them.
    Q_PROPERTY(QStringList weekdayNames READ weekdayNames CONSTANT)
    Q_PROPERTY(int primarySortPosition READ primarySortPosition NOTIFY valuesChanged)
    Q_PROPERTY(int secondarySortPosition READ secondarySortPosition NOTIFY valuesChanged)
    Q_PROPERTY(int monthsAheadPosition READ monthsAheadPosition NOTIFY valuesChanged)
    Q_PROPERTY(int monthsBackPosition READ monthsBackPosition NOTIFY valuesChanged)
    /// Position in `weekdayNames` of the "firstWeekday" setting.
    Q_PROPERTY(int firstWeekdayPosition READ firstWeekdayPosition NOTIFY valuesChanged)
    /// The application's version ("" when unknown).
    Q_PROPERTY(QString version READ version CONSTANT)

public:
    explicit SettingsController(QObject* parent = nullptr);

    Settings* settings() const { return m_settings; }
    void setSettings(Settings* settings);
    GlobalProperties* globalProperties() const { return m_global; }
    void setGlobalProperties(GlobalProperties* global);

    static QStringList sortLabels();
    static QStringList searchPeriodLabels();
    static QStringList weekdayNames();
    int primarySortPosition() const;
    int secondarySortPosition() const;
    int monthsAheadPosition() const;
    int monthsBackPosition() const;
    int firstWeekdayPosition() const;
    static QString version();

    Q_INVOKABLE void choosePrimarySort(int position);
    Q_INVOKABLE void chooseSecondarySort(int position);
    Q_INVOKABLE void chooseMonthsAhead(int position);
    Q_INVOKABLE void chooseMonthsBack(int position);
    Q_INVOKABLE void chooseFirstWeekday(int position);
    /// Stores `rawValue` under "theme", makes it this run's theme and requests a widget reload.
    Q_INVOKABLE void chooseTheme(const QString& rawValue);
    /// `number` as an ordinal in the current locale ("1st"), for the default-alert titles.
    Q_INVOKABLE static QString ordinal(int number);

signals:
    void settingsChanged();
    void valuesChanged();
    void widgetReloadRequested();

private:
    int storedInt(const QString& key, int fallback) const;

    Settings* m_settings = nullptr;
    GlobalProperties* m_global = nullptr;
};
