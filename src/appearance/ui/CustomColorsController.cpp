/*
 * Holds the two custom colours being edited. They start from the stored bytes when those decode,
 * else from the archived defaults. Each pick forces full opacity, emits colorsChanged, archives
 * the colour and writes it through the given Settings setter, and requests a widget reload only
 * when that write happened. Contrast is derived from the relative luminance of the two current
 * colours.
 */
#include "CustomColorsController.h"

#include "ActiveTheme.h"
#include "appearance/ThemeApplication.h"
#include "settings/Settings.h"
#include "util/ColorArchive.h"

namespace {
/// The stored colour of a key, or the key's default colour when nothing usable is stored.
QColor startColor(const QByteArray& stored, const QByteArray& defaultBytes)
{
    // Unusable stored bytes decode to nothing. The default bytes are then unarchived with
    // std::get<Rgba>, which requires them to decode.
    if (const auto c = decodeCustomColor(stored))
        return ActiveTheme::toQColor(*c);
    return ActiveTheme::toQColor(std::get<Rgba>(ColorArchive::unarchiveColor(defaultBytes)));
}
} // namespace

// Until settings are set, both colours start from the default bytes.
CustomColorsController::CustomColorsController(QObject* parent)
    : QObject(parent)
    , m_background(startColor(Settings::defaultCustomBackgroundColorData(), Settings::defaultCustomBackgroundColorData()))
    , m_font(startColor(Settings::defaultCustomFontColorData(), Settings::defaultCustomFontColorData()))
{
}

void CustomColorsController::setSettings(Settings* settings)
{
    // The same pointer emits nothing. A null pointer keeps the current colours but still emits
    // both signals.
    if (settings == m_settings)
        return;
    m_settings = settings;
    if (m_settings) {
        m_background = startColor(m_settings->customBackgroundColorData(), Settings::defaultCustomBackgroundColorData());
        m_font = startColor(m_settings->customFontColorData(), Settings::defaultCustomFontColorData());
    }
    emit settingsChanged();
    emit colorsChanged();
}

void CustomColorsController::pickBackgroundColor(const QColor& color)
{
    m_background = color;
    m_background.setAlphaF(1); // the pickers have no opacity
    emit colorsChanged();
    // A false result, from a failed archive or no settings, leaves the picked colour shown without
    // a reload request.
    if (store(m_background, &Settings::setCustomBackgroundColorData))
        emit widgetReloadRequested();
}

void CustomColorsController::pickFontColor(const QColor& color)
{
    m_font = color;
    m_font.setAlphaF(1);
    emit colorsChanged();
    if (store(m_font, &Settings::setCustomFontColorData))
        emit widgetReloadRequested();
}

// Taking the setter as a member pointer lets both pickers share archiving and error logging.
bool CustomColorsController::store(const QColor& color, void (Settings::*write)(const QByteArray&))
{
    auto archived = ColorArchive::archiveColor(ActiveTheme::fromQColor(color));
    if (auto* error = std::get_if<ColorArchive::Error>(&archived)) {
        ColorArchive::logColorError(*error);
        return false;
    }
    if (!m_settings)
        return false;
    (m_settings->*write)(std::get<QByteArray>(archived));
    return true;
}

qreal CustomColorsController::contrastRatio() const
{
    return ::contrastRatio(relativeLuminance(ActiveTheme::fromQColor(m_background)),
        relativeLuminance(ActiveTheme::fromQColor(m_font)));
}

bool CustomColorsController::contrastTooLow() const
{
    // The check only drives the warning, and picks are stored either way.
    return contrastRatio() < minimumReadableContrast;
}
