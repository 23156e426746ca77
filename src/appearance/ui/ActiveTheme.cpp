/*
 * Keeps the resolved record of the active theme that QML reads. refresh() recomputes the theme
 * string, the catalogue record, the decoded custom colours and the desktop appearance, then emits
 * changed; the constructor reruns it on every connected settings, global and desktop signal.
 * Colour getters resolve ThemeColor values against the cached appearance and convert them to
 * QColor. Picture getters build an asset name from the record, prefer a "~dark" variant when one
 * exists, and pass it to ThemedImageProvider with a pastel strength. themeRecord repeats the same
 * resolution for any theme.
 */
#include "ActiveTheme.h"

#include "appearance/FormBackground.h"

#include "DesktopAppearance.h"
#include "ImageDimensionCacheSingleton.h"
#include "ThemedImageProvider.h"
#include "appearance/ColorAssets.h"
#include "appearance/ThemeManager.h"
#include "settings/GlobalProperties.h"
#include "settings/Settings.h"
#include "util/AssetPaths.h"

#include <QFont>
#include <algorithm>
#include <cmath>

ActiveTheme::ActiveTheme(Settings* settings, GlobalProperties* global, DesktopAppearance* desktop,
    ImageDimensionCacheSingleton* dimensions, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_global(global)
    , m_desktop(desktop)
    , m_dimensions(dimensions)
{
    // All four Settings signals share refresh, so any change rebuilds the whole cached state. The
    // last call fills that state before QML first reads a property.
    for (auto signal : {&Settings::themeChanged, &Settings::customBackgroundColorDataChanged,
             &Settings::customFontColorDataChanged, &Settings::pastelEffectChanged})
        connect(m_settings, signal, this, &ActiveTheme::refresh);
    connect(m_global, &GlobalProperties::themeStringChanged, this, &ActiveTheme::refresh);
    connect(m_desktop, &DesktopAppearance::appearanceChanged, this, &ActiveTheme::refresh);
    refresh();
}

void ActiveTheme::refresh()
{
    // The string is kept as read, and the record is looked up from its parsed theme value.
    m_themeString = activeThemeString(*m_global, *m_settings);
    const ThemeData record = themeData(themeFromRawValue(m_themeString));
    // Decoding only for the custom theme keeps "color error " lines to where the colours are used.
    m_custom = record.hasCustomColor ? CustomColors::fromSettings(*m_settings) : CustomColors{};
    // m_record is what every getter reads. m_custom stays default-constructed for themes without
    // custom colours.
    m_record = effectiveThemeColors(record, m_custom);
    // The appearance is snapshotted here, so colour getters only see a desktop change after
    // appearanceChanged triggers this refresh.
    m_appearance = m_desktop->appearance();
    emit changed();
}

// Components are narrowed to float and expected in the 0..1 range of fromRgbF.
QColor ActiveTheme::toQColor(const Rgba& c)
{
    return QColor::fromRgbF(float(c.r), float(c.g), float(c.b), float(c.a));
}

Rgba ActiveTheme::fromQColor(const QColor& c)
{
    const QColor rgb = c.toRgb();
    return Rgba{rgb.redF(), rgb.greenF(), rgb.blueF(), rgb.alphaF()};
}

// Only medium maps to QFont::Medium; every other weight, light included, gives QFont::Light.
int ActiveTheme::headersFontWeight() const
{
    return m_record.headersFontWeight == HeaderFontWeight::medium ? QFont::Medium : QFont::Light;
}

const HeaderImage& ActiveTheme::header() const
{
    // The shared default record stands in when the theme has no header image, so the padding and
    // offset getters return its defaults instead of reading an empty optional.
    static const HeaderImage none;
    return m_record.headerImage ? *m_record.headerImage : none;
}

int ActiveTheme::headerAlignment() const
{
    // topTrailing gives top|right and bottomLeading gives bottom|left; bottomTrailing, and any
    // value the switch does not list, gives bottom|right.
    switch (header().alignment) {
    case HeaderImage::Alignment::topTrailing:
        return Qt::AlignTop | Qt::AlignRight;
    case HeaderImage::Alignment::bottomLeading:
        return Qt::AlignBottom | Qt::AlignLeft;
    case HeaderImage::Alignment::bottomTrailing:
        break;
    }
    return Qt::AlignBottom | Qt::AlignRight;
}

qreal ActiveTheme::picturePastel() const
{
    if (!pastelAppliesTo(m_record.themeMode))
        return 0;
    const double p = m_settings->pastelEffect();
    return std::isfinite(p) ? std::clamp(p, 0.0, 1.0) : 0.0;
}

QColor ActiveTheme::customBackgroundColor() const
{
    // For the custom theme this reuses the colours decoded in refresh. Otherwise it decodes the
    // settings on each call, so stored custom colours stay readable while another theme is active.
    const CustomColors colors = m_record.hasCustomColor ? m_custom : CustomColors::fromSettings(*m_settings);
    return toQColor(colors.background);
}

QColor ActiveTheme::customFontColor() const
{
    const CustomColors colors = m_record.hasCustomColor ? m_custom : CustomColors::fromSettings(*m_settings);
    return toQColor(colors.font);
}

QString ActiveTheme::pictureVariant(const QString& name, bool dark)
{
    // An empty name returns empty without touching the asset paths. For example, "Page Left" with
    // dark true yields "Page Left~dark" when that path exists, else "Page Left" when it exists,
    // else empty.
    if (name.isEmpty())
        return {};
    if (dark) {
        const QString darkName = name + QStringLiteral("~dark");
        if (!AssetPaths::picturePath(darkName).isEmpty())
            return darkName;
    }
    return AssetPaths::picturePath(name).isEmpty() ? QString() : name;
}

QUrl ActiveTheme::pictureUrl(const QString& name, qreal pastel, bool dark) const
{
    const QString variant = pictureVariant(name, dark);
    return variant.isEmpty() ? QUrl() : ThemedImageProvider::url(variant, pastel);
}

QUrl ActiveTheme::multiplyPictureUrl(const QString& name, bool dark) const
{
    const QString variant = pictureVariant(name, dark);
    // Multiply pictures never get a pastel strength.
    return variant.isEmpty() ? QUrl() : ThemedImageProvider::url(variant, 0, ThemedImageProvider::Blend::multiply);
}

QUrl ActiveTheme::themePicture(const QString& suffix, bool pastelArtwork) const
{
    // The middle and thumbnail pictures pass false here, so they keep their colours whatever the
    // pastel setting.
    return pictureUrl(m_record.pictureName(suffix), pastelArtwork ? picturePastel() : 0.0, darkAppearance());
}

QColor ActiveTheme::pictureFallbackColor() const
{
    // Light themes use a fixed paper colour. Dark themes use the colour asset for the current
    // appearance, with a fixed fallback. Plain themes use near-black in dark appearance and the
    // page colour otherwise.
    switch (m_record.themeMode) {
    case ThemeMode::light:
        return QColor(0xf6, 0xf1, 0xe7); // warm paper
    case ThemeMode::dark:
        return colorAsset(QStringLiteral("Dark Background Color"), darkAppearance(), QColor(0x22, 0x24, 0x2a));
    case ThemeMode::plain:
        break;
    }
    return darkAppearance() ? QColor(0x1c, 0x1c, 0x1e) : pageBackgroundColor();
}

qreal ActiveTheme::leftPageAspectRatio() const
{
    const QString name = m_record.pictureName(QStringLiteral(" Left"));
    // Without a left picture, the ratio comes from the dimension cache's fallback size. The base
    // name is looked up even in dark appearance.
    if (name.isEmpty())
        return ImageDimensionCacheSingleton::fallbackSize.width() / ImageDimensionCacheSingleton::fallbackSize.height();
    return m_dimensions->aspectRatio(name);
}

QColor ActiveTheme::colorAsset(const QString& name, bool dark, const QColor& fallback) const
{
    // The bundled assets are consulted on every call; nothing is cached here.
    const auto c = ColorAssets::bundled().color(name);
    if (!c)
        return fallback;
    return toQColor(c->resolved(dark ? Appearance::dark : Appearance::light));
}

QVariantMap ActiveTheme::themeRecord(const QString& rawValue) const
{
    // Custom colours are substituted only for the custom theme, decoded from the settings on each
    // call. Colours resolve with the active appearance, not the previewed theme's.
    const ThemeData base = themeData(themeFromRawValue(rawValue));
    const ThemeData d = base.hasCustomColor ? effectiveThemeColors(base, CustomColors::fromSettings(*m_settings)) : base;
    const auto c = [&](const ThemeColor& tc) { return QVariant::fromValue(color(tc)); };
    const bool dark = darkAppearance();
    // The thumbnail is always built with pastel 0, while the left, right and header pictures
    // receive this strength.
    const double pastel = pastelAppliesTo(d.themeMode) ? picturePastel() : 0.0;
    return {
        {QStringLiteral("themeString"), themeRawValue(d.theme)},
        {QStringLiteral("name"), d.name},
        {QStringLiteral("pageBackgroundImageName"), d.pageBackgroundImageName},
        {QStringLiteral("pageBackgroundColor"), c(d.pageBackgroundColor)},
        {QStringLiteral("fontColor"), c(d.fontColor)},
        {QStringLiteral("lineColor"), c(d.lineColor)},
        {QStringLiteral("accentColor"), c(d.accentColor)},
        {QStringLiteral("disabledColor"), c(d.disabledColor)},
        {QStringLiteral("themeMode"), themeModeName(d.themeMode)},
        {QStringLiteral("hasCustomColor"), d.hasCustomColor},
        {QStringLiteral("hasHeaderImage"), d.hasHeaderImage},
        {QStringLiteral("thumbnailPicture"), pictureUrl(d.pictureName(QStringLiteral(" Thumbnail")), 0, dark)},
        {QStringLiteral("leftPagePicture"), pictureUrl(d.pictureName(QStringLiteral(" Left")), pastel, dark)},
        {QStringLiteral("rightPagePicture"), pictureUrl(d.pictureName(QStringLiteral(" Right")), pastel, dark)},
        {QStringLiteral("headerPicture"), pictureUrl(d.pictureName(QStringLiteral(" Header Image")), pastel, dark)},
    };
}

QColor ActiveTheme::formBackgroundColor() const
{
    // The page or custom colours decide the form colour in the free function; only the resolution
    // against the appearance happens here.
    return color(::formBackgroundColor(m_record, m_custom));
}

QStringList ActiveTheme::themesOfMode(const QString& mode)
{
    // An unknown mode string matches none of the three names and gives an empty list.
    for (ThemeMode m : {ThemeMode::plain, ThemeMode::light, ThemeMode::dark})
        if (themeModeName(m) == mode)
            return ::themesOfMode(m);
    return {};
}

int ActiveTheme::themeGridColumns(double gridWidth)
{
    return ::themeGridColumns(gridWidth);
}

QStringList ActiveTheme::catalogue() const
{
    QStringList names;
    // Names follow the array order of the shared catalogue.
    for (const ThemeData& d : ThemeManager::shared().themeArray())
        names << themeRawValue(d.theme);
    return names;
}
