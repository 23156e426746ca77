#pragma once

#include "appearance/ThemeApplication.h"

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QVariantMap>

class DesktopAppearance;
class GlobalProperties;
class ImageDimensionCacheSingleton;
class Settings;

/// The record of the theme in effect as QML sees it: every colour resolved for the desktop's
/// light/dark appearance, with the custom colours substituted for the custom-colour theme,
/// and the theme's picture URLs (with the pastel effect for light themes). Follows this run's
/// theme, the "theme", custom colour and "pastelEffect" settings and the desktop appearance;
/// `changed` fires whenever any of them changes.
class ActiveTheme : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString themeString READ themeString NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString pageBackgroundImageName READ pageBackgroundImageName NOTIFY changed)
    Q_PROPERTY(QColor pageBackgroundColor READ pageBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor fontColor READ fontColor NOTIFY changed)
    Q_PROPERTY(QColor lineColor READ lineColor NOTIFY changed)
    Q_PROPERTY(QColor accentColor READ accentColor NOTIFY changed)
    Q_PROPERTY(QColor disabledColor READ disabledColor NOTIFY changed)
    Q_PROPERTY(QColor dayHeaderBackgroundColor READ dayHeaderBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor dayHeaderBackgroundTodayColor READ dayHeaderBackgroundTodayColor NOTIFY changed)
    Q_PROPERTY(QColor dayHeaderFontColor READ dayHeaderFontColor NOTIFY changed)
    Q_PROPERTY(QColor dayHeaderTodayFontColor READ dayHeaderTodayFontColor NOTIFY changed)
    Q_PROPERTY(QColor dayHeaderTodayAccentColor READ dayHeaderTodayAccentColor NOTIFY changed)
    /// QFont weight of header texts (Font.Light or Font.Medium).
    Q_PROPERTY(int headersFontWeight READ headersFontWeight NOTIFY changed)
    Q_PROPERTY(bool hasHeaderImage READ hasHeaderImage NOTIFY changed)
    Q_PROPERTY(qreal headerPaddingLeft READ headerPaddingLeft NOTIFY changed)
    Q_PROPERTY(qreal headerPaddingRight READ headerPaddingRight NOTIFY changed)
    Q_PROPERTY(qreal headerPaddingBottom READ headerPaddingBottom NOTIFY changed)
    Q_PROPERTY(qreal headerMaxWidth READ headerMaxWidth NOTIFY changed)
    /// Qt alignment flags of the header picture (top|right, bottom|right or bottom|left).
    Q_PROPERTY(int headerAlignment READ headerAlignment NOTIFY changed)
    Q_PROPERTY(qreal headerOffsetY READ headerOffsetY NOTIFY changed)
    Q_PROPERTY(bool hasPageShadows READ hasPageShadows NOTIFY changed)
    Q_PROPERTY(bool hasCustomRings READ hasCustomRings NOTIFY changed)
    Q_PROPERTY(bool dayViewAlignTop READ dayViewAlignTop NOTIFY changed)
    /// "light", "dark" or "plain".
    Q_PROPERTY(QString themeMode READ themeMode NOTIFY changed)
    Q_PROPERTY(bool hasCustomColor READ hasCustomColor NOTIFY changed)
    /// Controls stand on a light page: a light theme, or a light custom background colour.
    Q_PROPERTY(bool lightBackground READ lightBackground NOTIFY changed)
    /// The desktop prefers dark: adaptive colours and the "Page" pictures use their dark values.
    Q_PROPERTY(bool darkAppearance READ darkAppearance NOTIFY changed)
    /// The "pastelEffect" strength applied to this theme's artwork: the setting for light
    /// themes, 0 for dark and plain ones.
    Q_PROPERTY(qreal picturePastel READ picturePastel NOTIFY changed)
    /// The decoded custom colours (black when they cannot be decoded).
    Q_PROPERTY(QColor customBackgroundColor READ customBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor customFontColor READ customFontColor NOTIFY changed)
    /// Picture URLs of the theme; empty when the theme has no such picture.
    Q_PROPERTY(QUrl backgroundPicture READ backgroundPicture NOTIFY changed)
    Q_PROPERTY(QUrl leftPagePicture READ leftPagePicture NOTIFY changed)
    Q_PROPERTY(QUrl rightPagePicture READ rightPagePicture NOTIFY changed)
    Q_PROPERTY(QUrl middleLeftPicture READ middleLeftPicture NOTIFY changed)
    Q_PROPERTY(QUrl middleRightPicture READ middleRightPicture NOTIFY changed)
    Q_PROPERTY(QUrl headerPicture READ headerPicture NOTIFY changed)
    Q_PROPERTY(QUrl thumbnailPicture READ thumbnailPicture NOTIFY changed)
    /// Fill used where a picture of an image theme is missing.
    Q_PROPERTY(QColor pictureFallbackColor READ pictureFallbackColor NOTIFY changed)
    /// Plain fill of the screen background: the page colour (the custom background colour
    /// for the custom theme), or the picture fallback for themes with a picture.
    Q_PROPERTY(QColor backgroundFillColor READ backgroundFillColor NOTIFY changed)
    /// Background of settings-like forms (the settings screen, the theme selection column).
    Q_PROPERTY(QColor formBackgroundColor READ formBackgroundColor NOTIFY changed)
    /// Width / height of the left-page picture, learned once per picture.
    Q_PROPERTY(qreal leftPageAspectRatio READ leftPageAspectRatio NOTIFY changed)

public:
    ActiveTheme(Settings* settings, GlobalProperties* global, DesktopAppearance* desktop,
        ImageDimensionCacheSingleton* dimensions, QObject* parent = nullptr);

    /// The effective record (custom colours substituted) and the appearance it resolves with.
    const ThemeData& record() const { return m_record; }
    Appearance appearance() const { return m_appearance; }

    QString themeString() const { return m_themeString; }
    QString name() const { return m_record.name; }
    QString pageBackgroundImageName() const { return m_record.pageBackgroundImageName; }
    QColor pageBackgroundColor() const { return color(m_record.pageBackgroundColor); }
    QColor fontColor() const { return color(m_record.fontColor); }
    QColor lineColor() const { return color(m_record.lineColor); }
    QColor accentColor() const { return color(m_record.accentColor); }
    QColor disabledColor() const { return color(m_record.disabledColor); }
    QColor dayHeaderBackgroundColor() const { return color(m_record.dayHeaderBackgroundColor); }
    QColor dayHeaderBackgroundTodayColor() const { return color(m_record.dayHeaderBackgroundTodayColor); }
    QColor dayHeaderFontColor() const { return color(m_record.dayHeaderFontColor); }
    QColor dayHeaderTodayFontColor() const { return color(m_record.dayHeaderTodayFontColor); }
    QColor dayHeaderTodayAccentColor() const { return color(m_record.dayHeaderTodayAccentColor); }
    int headersFontWeight() const;
    bool hasHeaderImage() const { return m_record.hasHeaderImage; }
    qreal headerPaddingLeft() const { return header().paddingLeft; }
    qreal headerPaddingRight() const { return header().paddingRight; }
    qreal headerPaddingBottom() const { return header().paddingBottom; }
    qreal headerMaxWidth() const { return header().maxWidth; }
    int headerAlignment() const;
    qreal headerOffsetY() const { return header().offsetY; }
    bool hasPageShadows() const { return m_record.hasPageShadows; }
    bool hasCustomRings() const { return m_record.hasCustomRings; }
    bool dayViewAlignTop() const { return m_record.dayViewAlignTop; }
    QString themeMode() const { return themeModeName(m_record.themeMode); }
    bool hasCustomColor() const { return m_record.hasCustomColor; }
    bool lightBackground() const { return isLightBackground(m_record, m_custom); }
    bool darkAppearance() const { return m_appearance == Appearance::dark; }
    qreal picturePastel() const;
    QColor customBackgroundColor() const;
    QColor customFontColor() const;
    QUrl backgroundPicture() const { return themePicture(QString(), true); }
    QUrl leftPagePicture() const { return themePicture(QStringLiteral(" Left"), true); }
    QUrl rightPagePicture() const { return themePicture(QStringLiteral(" Right"), true); }
    QUrl middleLeftPicture() const { return themePicture(QStringLiteral(" Middle Left"), false); }
    QUrl middleRightPicture() const { return themePicture(QStringLiteral(" Middle Right"), false); }
    QUrl headerPicture() const { return themePicture(QStringLiteral(" Header Image"), true); }
    QUrl thumbnailPicture() const { return themePicture(QStringLiteral(" Thumbnail"), false); }
    QColor pictureFallbackColor() const;
    qreal leftPageAspectRatio() const;
    QColor formBackgroundColor() const;
    QColor backgroundFillColor() const
    {
        return m_record.pageBackgroundImageName.isEmpty() ? pageBackgroundColor() : pictureFallbackColor();
    }

    /// URL of any picture asset, e.g. "Page Left Shadows": its "<name>~dark" variant when
    /// `dark` and one exists, with the pastel strength `pastel`; empty when there is no such
    /// picture. QML passes ActiveTheme.darkAppearance so the binding follows the appearance.
    Q_INVOKABLE QUrl pictureUrl(const QString& name, qreal pastel, bool dark) const;
    /// URL of a picture asset meant to be multiplied onto the page (the spine shadows), ready
    /// for ordinary blending; empty when there is no such picture.
    Q_INVOKABLE QUrl multiplyPictureUrl(const QString& name, bool dark) const;
    /// A named colour asset ("MarkerBlue", "Dark Background Color", …) for the appearance
    /// `dark`; `fallback` when the asset is missing.
    Q_INVOKABLE QColor colorAsset(const QString& name, bool dark, const QColor& fallback = QColor()) const;
    /// The record of any theme by raw value, resolved like the active one (custom colours
    /// substituted), as a map with the property names above. For theme lists and previews.
    Q_INVOKABLE QVariantMap themeRecord(const QString& rawValue) const;
    /// The raw values of the 33 themes in catalogue order.
    Q_INVOKABLE QStringList catalogue() const;
    /// The raw values of the themes whose mode is `mode` ("plain", "light", "dark"), in
    /// catalogue order.
    Q_INVOKABLE static QStringList themesOfMode(const QString& mode);
    /// Columns of a theme thumbnail grid of this width.
    Q_INVOKABLE static int themeGridColumns(double gridWidth);

    static QColor toQColor(const Rgba& c);
    static Rgba fromQColor(const QColor& c);

signals:
    void changed();

private:
    void refresh();
    QColor color(const ThemeColor& c) const { return toQColor(c.resolved(m_appearance)); }
    const HeaderImage& header() const;
    QUrl themePicture(const QString& suffix, bool pastelArtwork) const;
    /// The asset name to load for `name`: its "~dark" variant when `dark` and one exists, the
    /// name itself when that picture exists, else empty.
    static QString pictureVariant(const QString& name, bool dark);

    Settings* m_settings;
    GlobalProperties* m_global;
    DesktopAppearance* m_desktop;
    ImageDimensionCacheSingleton* m_dimensions;
    QString m_themeString;
    ThemeData m_record;
    CustomColors m_custom;
    Appearance m_appearance = Appearance::light;
};
