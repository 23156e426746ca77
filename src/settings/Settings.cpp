/*
 * Implements the typed view over SettingsSuite. Each getter reads a raw JSON value through a readX
 * helper, which checks the JSON type and returns the caller's fallback on any mismatch, and some
 * getters then clamp the result to a valid range. Setters write straight to the suite; byte and
 * list values go through writeBytes and writeStringList, which choose the JSON shape. Nothing is
 * cached here, so every read goes back to the suite. The suite's valueChanged is translated into
 * the one notify signal of the property stored under that key.
 */
#include "settings/Settings.h"

#include "settings/SettingsSuite.h"
#include "util/ColorArchive.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QStandardPaths>
#include <QStringDecoder>
#include <cmath>
#include <limits>
#include <memory>
#include <unicode/calendar.h>
#include <unicode/locid.h>

namespace {
// Keys of the settings file; the two calendar keys are snake case on purpose (shared with
// the widget and older installs).
const QString kTheme = QStringLiteral("theme");
const QString kFirstWeekday = QStringLiteral("firstWeekday");
const QString kShowEndTimes = QStringLiteral("showEndTimes");
const QString kShowEventLines = QStringLiteral("showEventLines");
const QString kShowThemeHeaderImage = QStringLiteral("showThemeHeaderImage");
const QString kMonthsBack = QStringLiteral("numberOfMonthsBack");
const QString kMonthsAhead = QStringLiteral("numberOfMonthsAhead");
const QString kPrimarySort = QStringLiteral("primarySortSetting");
const QString kSecondarySort = QStringLiteral("secondarySortSetting");
const QString kDefaultAlarm1 = QStringLiteral("defaultAlarm1");
const QString kDefaultAlarm2 = QStringLiteral("defaultAlarm2");
const QString kFontSizeMultiplier = QStringLiteral("fontSizeMultiplier");
const QString kPastelEffect = QStringLiteral("pastelEffect");
const QString kCustomBackground = QStringLiteral("customBackgroundColorData");
const QString kCustomFont = QStringLiteral("customFontColorData");
const QString kUnselectedCalendars = QStringLiteral("unselected_calendar_ids");
const QString kDefaultCalendar = QStringLiteral("default_calendar_id");
const QString kWelcomeSeen = QStringLiteral("welcomeSeen");
const QString kSessionCount = QStringLiteral("sessionCount");
const QString kDateLastReviewed = QStringLiteral("dateLastReviewed");
const QString kVdirRoots = QStringLiteral("vdirRoots");
const QString kContactFolders = QStringLiteral("contactFolders");
const QString kUserEmailAddresses = QStringLiteral("userEmailAddresses");

// Archives a colour into the byte form that the two custom colour properties store and return as
// their defaults.
QByteArray archived(const Rgba& c)
{
    const auto result = ColorArchive::archiveColor(c);
    return std::get<QByteArray>(result); // the defaults are valid colours
}

// Decides whether bytes can be stored as a plain JSON string. They must decode as UTF-8 without
// error and contain no control characters. A newline or tab rejects them, and so does a NUL or any
// invalid sequence.
bool isPrintableUtf8(const QByteArray& bytes)
{
    // Stateless, so an incomplete sequence at the end of the buffer counts as an error instead of
    // being held back for a later call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return false;
    for (QChar c : text)
        if (c.category() == QChar::Other_Control)
            return false;
    return true;
}
} // namespace

Settings::Settings(SettingsSuite* suite, QObject* parent)
    : QObject(parent)
    , m_suite(suite)
{
    // Connected once; onSuiteChanged maps each key to at most one notify signal.
    connect(m_suite, &SettingsSuite::valueChanged, this, &Settings::onSuiteChanged);
}

bool Settings::isOpen() const
{
    return m_suite->isOpen();
}

void Settings::onSuiteChanged(const QString& key)
{
    using Signal = void (Settings::*)();
    // Built on the first call and shared by all instances. A key missing from this table, such as
    // the place-service keys, emits nothing here, so a new property needs both its key constant
    // and an entry.
    static const QHash<QString, Signal> signalOfKey = {
        {kTheme, &Settings::themeChanged},
        {kFirstWeekday, &Settings::firstWeekdayChanged},
        {kShowEndTimes, &Settings::showEndTimesChanged},
        {kShowEventLines, &Settings::showEventLinesChanged},
        {kShowThemeHeaderImage, &Settings::showThemeHeaderImageChanged},
        {kMonthsBack, &Settings::numberOfMonthsBackChanged},
        {kMonthsAhead, &Settings::numberOfMonthsAheadChanged},
        {kPrimarySort, &Settings::primarySortSettingChanged},
        {kSecondarySort, &Settings::secondarySortSettingChanged},
        {kDefaultAlarm1, &Settings::defaultAlarm1Changed},
        {kDefaultAlarm2, &Settings::defaultAlarm2Changed},
        {kFontSizeMultiplier, &Settings::fontSizeMultiplierChanged},
        {kPastelEffect, &Settings::pastelEffectChanged},
        {kCustomBackground, &Settings::customBackgroundColorDataChanged},
        {kCustomFont, &Settings::customFontColorDataChanged},
        {kUnselectedCalendars, &Settings::unselectedCalendarIdsChanged},
        {kDefaultCalendar, &Settings::defaultCalendarIdChanged},
        {kWelcomeSeen, &Settings::welcomeSeenChanged},
        {kSessionCount, &Settings::sessionCountChanged},
        {kDateLastReviewed, &Settings::dateLastReviewedChanged},
        {kVdirRoots, &Settings::vdirRootsChanged},
        {kContactFolders, &Settings::contactFoldersChanged},
        {kUserEmailAddresses, &Settings::userEmailAddressesChanged},
    };
    // Calls the signal through its member pointer on this object, which is the same as emitting it
    // by name.
    if (const auto it = signalOfKey.find(key); it != signalOfKey.end())
        emit(this->*(it.value()))();
}

// --- typed reads: a value of another type is the default ---

int Settings::readInt(const QString& key, int fallback) const
{
    const QJsonValue v = m_suite->value(key);
    // JSON keeps every number as a double, so stored integers arrive as doubles.
    if (!v.isDouble())
        return fallback;
    const double d = v.toDouble();
    // A fractional or out-of-range number is rejected rather than truncated or wrapped: 3.5 and
    // 3e9 both return the fallback, while 3.0 returns 3.
    if (d != std::floor(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
        return fallback;
    return int(d);
}

double Settings::readReal(const QString& key, double fallback) const
{
    const QJsonValue v = m_suite->value(key);
    // NaN and infinity are refused, so callers only ever see a finite value.
    return v.isDouble() && std::isfinite(v.toDouble()) ? v.toDouble() : fallback;
}

bool Settings::readBool(const QString& key, bool fallback) const
{
    const QJsonValue v = m_suite->value(key);
    return v.isBool() ? v.toBool() : fallback;
}

QString Settings::readString(const QString& key, const QString& fallback) const
{
    const QJsonValue v = m_suite->value(key);
    // There is no trimming or emptiness check, so a stored empty string is returned as is, unlike
    // in PlaceSettings.
    return v.isString() ? v.toString() : fallback;
}

std::optional<QByteArray> Settings::readBytes(const QString& key) const
{
    const QJsonValue v = m_suite->value(key);
    // Two stored shapes mirror writeBytes: a plain string becomes its UTF-8 bytes, and an object
    // {"base64": ...} is decoded.
    if (v.isString())
        return v.toString().toUtf8();
    if (v.isObject()) {
        const QJsonValue b64 = v.toObject().value(QStringLiteral("base64"));
        if (b64.isString()) {
            // AbortOnBase64DecodingErrors makes any invalid character fail the decode. A damaged
            // entry then reads as nullopt, and the getter falls back to its default instead of
            // returning partial bytes.
            auto decoded = QByteArray::fromBase64Encoding(b64.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
            if (decoded)
                return *decoded;
        }
    }
    return std::nullopt;
}

QStringList Settings::readStringList(const QString& key) const
{
    const QJsonValue v = m_suite->value(key);
    // Any non-array, including a missing key, yields an empty list. Callers can tell that apart
    // from a stored empty array only by checking the raw value, as contactFolders does.
    if (!v.isArray())
        return {};
    QStringList out;
    for (const QJsonValue& item : v.toArray()) {
        if (!item.isString())
            return {}; // one foreign element makes the whole value mistyped
        out << item.toString();
    }
    return out;
}

void Settings::writeBytes(const QString& key, const QByteArray& v)
{
    // Example: the bytes of "red" are stored as the string "red", while bytes containing 0x00 are
    // stored as {"base64": "..."}; readBytes reverses either form.
    if (isPrintableUtf8(v))
        m_suite->setValue(key, QString::fromUtf8(v));
    else
        m_suite->setValue(key, QJsonObject{{QStringLiteral("base64"), QString::fromLatin1(v.toBase64())}});
}

void Settings::writeStringList(const QString& key, const QStringList& v)
{
    // Always writes a JSON array of strings, the one shape readStringList accepts.
    m_suite->setValue(key, QJsonArray::fromStringList(v));
}

// --- defaults that are computed ---

int Settings::localeFirstWeekday()
{
    UErrorCode status = U_ZERO_ERROR;
    // Uses ICU's default locale, not Qt's; the unique_ptr owns the calendar that ICU returns.
    std::unique_ptr<icu::Calendar> cal(icu::Calendar::createInstance(icu::Locale::getDefault(), status));
    // Any ICU failure falls back to 1, Sunday.
    if (U_FAILURE(status) || !cal)
        return 1;
    // ICU's weekday numbering is already 1-based, so it matches the range firstWeekday accepts
    // from storage.
    return int(cal->getFirstDayOfWeek(status)); // UCAL_SUNDAY = 1 … UCAL_SATURDAY = 7
}

QByteArray Settings::defaultCustomBackgroundColorData()
{
    // Function-local static, so the colour is archived once on the first call and the same bytes
    // are returned after that.
    static const QByteArray bytes = archived(Rgba::fromBytes(199, 228, 211));
    return bytes;
}

QByteArray Settings::defaultCustomFontColorData()
{
    static const QByteArray bytes = archived(Rgba::fromBytes(169, 48, 111));
    return bytes;
}

// --- keys ---

QString Settings::theme() const { return readString(kTheme, QStringLiteral("dynamicDefault")); }
void Settings::setTheme(const QString& v) { m_suite->setValue(kTheme, v); }

int Settings::firstWeekday() const
{
    const int v = readInt(kFirstWeekday, 0);
    // 0 is never a valid weekday, so a missing, mistyped or out-of-range value (0, 8, -3) follows
    // the locale on every read, and the locale's choice is never stored.
    return v >= 1 && v <= 7 ? v : localeFirstWeekday();
}
void Settings::setFirstWeekday(int v) { m_suite->setValue(kFirstWeekday, v); }

bool Settings::showEndTimes() const { return readBool(kShowEndTimes, false); }
void Settings::setShowEndTimes(bool v) { m_suite->setValue(kShowEndTimes, v); }

bool Settings::showEventLines() const { return readBool(kShowEventLines, true); }
void Settings::setShowEventLines(bool v) { m_suite->setValue(kShowEventLines, v); }

bool Settings::showThemeHeaderImage() const { return readBool(kShowThemeHeaderImage, true); }
void Settings::setShowThemeHeaderImage(bool v) { m_suite->setValue(kShowThemeHeaderImage, v); }

int Settings::numberOfMonthsBack() const { return readInt(kMonthsBack, 12); }
void Settings::setNumberOfMonthsBack(int v) { m_suite->setValue(kMonthsBack, v); }

int Settings::numberOfMonthsAhead() const { return readInt(kMonthsAhead, 6); }
void Settings::setNumberOfMonthsAhead(int v) { m_suite->setValue(kMonthsAhead, v); }

int Settings::primarySortSetting() const
{
    const int v = readInt(kPrimarySort, 0);
    // Example: a stored 7 reads as 0. The setter does not clamp, so out-of-range values can be
    // stored and are only corrected on read.
    return v >= 0 && v <= 3 ? v : 0;
}
void Settings::setPrimarySortSetting(int v) { m_suite->setValue(kPrimarySort, v); }

int Settings::secondarySortSetting() const
{
    const int v = readInt(kSecondarySort, 1);
    // Same 0…3 range as the primary sort, but the fallback is 1, so the two defaults differ.
    return v >= 0 && v <= 3 ? v : 1;
}
void Settings::setSecondarySortSetting(int v) { m_suite->setValue(kSecondarySort, v); }

// There is no range check, so any integer, including the -1 default, is passed through as stored.
int Settings::defaultAlarm1() const { return readInt(kDefaultAlarm1, -1); }
void Settings::setDefaultAlarm1(int v) { m_suite->setValue(kDefaultAlarm1, v); }

int Settings::defaultAlarm2() const { return readInt(kDefaultAlarm2, -1); }
void Settings::setDefaultAlarm2(int v) { m_suite->setValue(kDefaultAlarm2, v); }

double Settings::fontSizeMultiplier() const { return readReal(kFontSizeMultiplier, 1.0); }
void Settings::setFontSizeMultiplier(double v) { m_suite->setValue(kFontSizeMultiplier, v); }

double Settings::pastelEffect() const { return readReal(kPastelEffect, 0.0); }
void Settings::setPastelEffect(double v) { m_suite->setValue(kPastelEffect, v); }

QByteArray Settings::customBackgroundColorData() const
{
    // value_or takes its argument before the call, so the default is fetched even when bytes are
    // stored; it is built only once, though.
    return readBytes(kCustomBackground).value_or(defaultCustomBackgroundColorData());
}
void Settings::setCustomBackgroundColorData(const QByteArray& v) { writeBytes(kCustomBackground, v); }

QByteArray Settings::customFontColorData() const
{
    return readBytes(kCustomFont).value_or(defaultCustomFontColorData());
}
void Settings::setCustomFontColorData(const QByteArray& v) { writeBytes(kCustomFont, v); }

// Tells a stored value apart from the default. The colour getters cannot do this, because they
// return the default both for absent and for damaged entries.
bool Settings::hasStoredBytes(const QString& key) const { return readBytes(key).has_value(); }

QStringList Settings::unselectedCalendarIds() const { return readStringList(kUnselectedCalendars); }
void Settings::setUnselectedCalendarIds(const QStringList& v) { writeStringList(kUnselectedCalendars, v); }

// An empty string is both the default and a possible stored value.
QString Settings::defaultCalendarId() const { return readString(kDefaultCalendar, QString()); }
void Settings::setDefaultCalendarId(const QString& v) { m_suite->setValue(kDefaultCalendar, v); }

bool Settings::welcomeSeen() const { return readBool(kWelcomeSeen, false); }
void Settings::setWelcomeSeen(bool v) { m_suite->setValue(kWelcomeSeen, v); }

int Settings::sessionCount() const { return readInt(kSessionCount, 0); }
void Settings::setSessionCount(int v) { m_suite->setValue(kSessionCount, v); }

double Settings::dateLastReviewed() const { return readReal(kDateLastReviewed, 0.0); }
void Settings::setDateLastReviewed(double v) { m_suite->setValue(kDateLastReviewed, v); }

QStringList Settings::vdirRoots() const { return readStringList(kVdirRoots); }
void Settings::setVdirRoots(const QStringList& v) { writeStringList(kVdirRoots, v); }

QStringList Settings::contactFolders() const
{
    // Only a missing or mistyped value means the default: an empty list is the user's choice.
    const QJsonValue v = m_suite->value(kContactFolders);
    // Reads the raw value as well, because readStringList returns an empty list both for a stored
    // [] and for an array with a non-string element.
    const QStringList folders = readStringList(kContactFolders);
    // Examples: a missing key or "x" gives the default folder, [] gives an empty list, [1] gives
    // the default folder, and ["a"] gives ["a"].
    if (!v.isArray() || (folders.isEmpty() && !v.toArray().isEmpty()))
        return {defaultContactFolder()};
    return folders;
}
void Settings::setContactFolders(const QStringList& v) { writeStringList(kContactFolders, v); }

QString Settings::defaultContactFolder()
{
    // The writable generic data location with a fixed contacts subfolder appended; the folder is
    // not created here.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/quillora/contacts");
}

QStringList Settings::userEmailAddresses() const { return readStringList(kUserEmailAddresses); }
void Settings::setUserEmailAddresses(const QStringList& v) { writeStringList(kUserEmailAddresses, v); }
