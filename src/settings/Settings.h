/*
 * Declares the typed property wrapper over one SettingsSuite. Each Q_PROPERTY pairs a getter, a
 * setter that writes through the suite and a notify signal that is emitted from the suite's
 * valueChanged. Private readX helpers do all the type checking. Adding a key means a key constant,
 * a getter and setter, a signal and an entry in the key-to-signal table.
 */
#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>

// Only a pointer to the suite is held, so a forward declaration is enough.
class SettingsSuite;

/// Every key of the settings suite as a typed property with its default. A value that is
/// absent or of the wrong type reads as the default, and reading never writes the default
/// back. Each key has its own change signal, so a view bound to one key is re-evaluated
/// whenever any writer (another view, or another process) changes that key.
class Settings : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString theme READ theme WRITE setTheme NOTIFY themeChanged)
    Q_PROPERTY(int firstWeekday READ firstWeekday WRITE setFirstWeekday NOTIFY firstWeekdayChanged)
    Q_PROPERTY(bool showEndTimes READ showEndTimes WRITE setShowEndTimes NOTIFY showEndTimesChanged)
    Q_PROPERTY(bool showEventLines READ showEventLines WRITE setShowEventLines NOTIFY showEventLinesChanged)
    Q_PROPERTY(bool showThemeHeaderImage READ showThemeHeaderImage WRITE setShowThemeHeaderImage NOTIFY
                   showThemeHeaderImageChanged)
    Q_PROPERTY(int numberOfMonthsBack READ numberOfMonthsBack WRITE setNumberOfMonthsBack NOTIFY numberOfMonthsBackChanged)
    Q_PROPERTY(int numberOfMonthsAhead READ numberOfMonthsAhead WRITE setNumberOfMonthsAhead NOTIFY
                   numberOfMonthsAheadChanged)
    Q_PROPERTY(int primarySortSetting READ primarySortSetting WRITE setPrimarySortSetting NOTIFY primarySortSettingChanged)
    Q_PROPERTY(int secondarySortSetting READ secondarySortSetting WRITE setSecondarySortSetting NOTIFY
                   secondarySortSettingChanged)
    Q_PROPERTY(int defaultAlarm1 READ defaultAlarm1 WRITE setDefaultAlarm1 NOTIFY defaultAlarm1Changed)
    Q_PROPERTY(int defaultAlarm2 READ defaultAlarm2 WRITE setDefaultAlarm2 NOTIFY defaultAlarm2Changed)
    Q_PROPERTY(double fontSizeMultiplier READ fontSizeMultiplier WRITE setFontSizeMultiplier NOTIFY
                   fontSizeMultiplierChanged)
    Q_PROPERTY(double pastelEffect READ pastelEffect WRITE setPastelEffect NOTIFY pastelEffectChanged)
    Q_PROPERTY(QByteArray customBackgroundColorData READ customBackgroundColorData WRITE setCustomBackgroundColorData
                   NOTIFY customBackgroundColorDataChanged)
    Q_PROPERTY(QByteArray customFontColorData READ customFontColorData WRITE setCustomFontColorData NOTIFY
                   customFontColorDataChanged)
    Q_PROPERTY(QStringList unselectedCalendarIds READ unselectedCalendarIds WRITE setUnselectedCalendarIds NOTIFY
                   unselectedCalendarIdsChanged)
    Q_PROPERTY(QString defaultCalendarId READ defaultCalendarId WRITE setDefaultCalendarId NOTIFY defaultCalendarIdChanged)
    Q_PROPERTY(bool welcomeSeen READ welcomeSeen WRITE setWelcomeSeen NOTIFY welcomeSeenChanged)
    Q_PROPERTY(int sessionCount READ sessionCount WRITE setSessionCount NOTIFY sessionCountChanged)
    Q_PROPERTY(double dateLastReviewed READ dateLastReviewed WRITE setDateLastReviewed NOTIFY dateLastReviewedChanged)
    Q_PROPERTY(QStringList vdirRoots READ vdirRoots WRITE setVdirRoots NOTIFY vdirRootsChanged)
    Q_PROPERTY(QStringList contactFolders READ contactFolders WRITE setContactFolders NOTIFY contactFoldersChanged)
    Q_PROPERTY(QStringList userEmailAddresses READ userEmailAddresses WRITE setUserEmailAddresses NOTIFY
                   userEmailAddressesChanged)

public:
    // The suite is not owned and must stay valid for this object's lifetime, because every getter
    // and setter dereferences it.
    explicit Settings(SettingsSuite* suite, QObject* parent = nullptr);

    SettingsSuite* suite() const { return m_suite; }
    // While the suite is closed, every getter returns its default and every setter is dropped,
    // because the suite answers reads with Undefined and ignores writes.
    bool isOpen() const;

    /// The first weekday of the current locale's calendar (1 = Sunday … 7 = Saturday).
    static int localeFirstWeekday();
    // Cached archive bytes of the built-in colours, returned when nothing valid is stored.
    static QByteArray defaultCustomBackgroundColorData();
    static QByteArray defaultCustomFontColorData();

    // Defaults to "dynamicDefault"; any stored string is returned unchecked.
    QString theme() const;
    void setTheme(const QString& v);
    // A stored 1…7 wins; anything else reads as localeFirstWeekday().
    int firstWeekday() const;
    void setFirstWeekday(int v);
    // Defaults are false for end times and true for event lines and the header image.
    bool showEndTimes() const;
    void setShowEndTimes(bool v);
    bool showEventLines() const;
    void setShowEventLines(bool v);
    bool showThemeHeaderImage() const;
    void setShowThemeHeaderImage(bool v);
    // Defaults are 12 months back and 6 ahead. Fractional or out-of-int-range numbers read as the
    // default, but negative numbers pass.
    int numberOfMonthsBack() const;
    void setNumberOfMonthsBack(int v);
    int numberOfMonthsAhead() const;
    void setNumberOfMonthsAhead(int v);
    /// Raw `SortOption`; a stored value outside 0…3 reads as the default.
    int primarySortSetting() const;
    void setPrimarySortSetting(int v);
    // Defaults to 1 where the primary sort defaults to 0, clamped to the same 0…3.
    int secondarySortSetting() const;
    void setSecondarySortSetting(int v);
    // Both alarms default to -1, and values are not range-checked.
    int defaultAlarm1() const;
    void setDefaultAlarm1(int v);
    int defaultAlarm2() const;
    void setDefaultAlarm2(int v);
    // A non-finite or non-numeric value reads as 1.0; pastelEffect defaults to 0.0.
    double fontSizeMultiplier() const;
    void setFontSizeMultiplier(double v);
    double pastelEffect() const;
    void setPastelEffect(double v);
    // Returns the stored bytes or the default colour archive. The setter stores a plain string or
    // a base64 object depending on the bytes.
    QByteArray customBackgroundColorData() const;
    void setCustomBackgroundColorData(const QByteArray& v);
    QByteArray customFontColorData() const;
    void setCustomFontColorData(const QByteArray& v);
    /// Whether a byte value is stored under the key at all (absent or mistyped counts as no).
    bool hasStoredBytes(const QString& key) const;
    // A stored array with any non-string element reads as empty.
    QStringList unselectedCalendarIds() const;
    void setUnselectedCalendarIds(const QStringList& v);
    /// Empty when no default calendar was chosen.
    QString defaultCalendarId() const;
    void setDefaultCalendarId(const QString& v);
    // welcomeSeen defaults to false and sessionCount to 0; nothing here increments the count.
    bool welcomeSeen() const;
    void setWelcomeSeen(bool v);
    int sessionCount() const;
    void setSessionCount(int v);
    // A plain number with default 0.0 that the getter does not interpret.
    double dateLastReviewed() const;
    void setDateLastReviewed(double v);
    QStringList vdirRoots() const;
    void setVdirRoots(const QStringList& v);
    /// Folders of vCard files; `$XDG_DATA_HOME/quillora/contacts` until the user sets a list.
    QStringList contactFolders() const;
    // Storing an empty list keeps it empty, unlike a missing or mistyped value.
    void setContactFolders(const QStringList& v);
    // Computed on every call from the platform's data location.
    static QString defaultContactFolder();
    QStringList userEmailAddresses() const;
    void setUserEmailAddresses(const QStringList& v);

signals:
    void themeChanged();
    void firstWeekdayChanged();
    void showEndTimesChanged();
    void showEventLinesChanged();
    void showThemeHeaderImageChanged();
    void numberOfMonthsBackChanged();
    void numberOfMonthsAheadChanged();
    void primarySortSettingChanged();
    void secondarySortSettingChanged();
    void defaultAlarm1Changed();
    void defaultAlarm2Changed();
    void fontSizeMultiplierChanged();
    void pastelEffectChanged();
    void customBackgroundColorDataChanged();
    void customFontColorDataChanged();
    void unselectedCalendarIdsChanged();
    void defaultCalendarIdChanged();
    void welcomeSeenChanged();
    void sessionCountChanged();
    void dateLastReviewedChanged();
    void vdirRootsChanged();
    void contactFoldersChanged();
    void userEmailAddressesChanged();

private:
    // Slot for SettingsSuite::valueChanged.
    void onSuiteChanged(const QString& key);

    // Each reader returns its fallback when the suite is closed, the key is absent or the JSON
    // type differs.
    int readInt(const QString& key, int fallback) const;
    double readReal(const QString& key, double fallback) const;
    bool readBool(const QString& key, bool fallback) const;
    QString readString(const QString& key, const QString& fallback) const;
    // nullopt means absent, mistyped or undecodable, which lets callers pick the default
    // themselves.
    std::optional<QByteArray> readBytes(const QString& key) const;
    QStringList readStringList(const QString& key) const;
    // Writes go straight to the suite, which skips saving and signalling when the value is
    // unchanged.
    void writeBytes(const QString& key, const QByteArray& v);
    void writeStringList(const QString& key, const QStringList& v);

    // Not owned; Settings never deletes it.
    SettingsSuite* m_suite;
};
