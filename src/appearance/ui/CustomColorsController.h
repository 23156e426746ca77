#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class Settings;

/// The state of the custom colours screen: the two colours being edited, started from the
/// stored colours (the key's default colour when nothing usable is stored), the contrast
/// between them, and storing: every pick is written at once in the stored colour form and
/// followed by a widget reload request. A colour that cannot be stored logs "color error …",
/// keeps the picked colour on screen and requests nothing.
class CustomColorsController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Settings* settings READ settings WRITE setSettings NOTIFY settingsChanged)
    Q_PROPERTY(QColor customBackgroundColorState READ customBackgroundColorState WRITE pickBackgroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor customFontColorState READ customFontColorState WRITE pickFontColor NOTIFY colorsChanged)
    Q_PROPERTY(qreal contrastRatio READ contrastRatio NOTIFY colorsChanged)
    /// The contrast is below 4.5: the screen shows its warning (saving is never blocked).
    Q_PROPERTY(bool contrastTooLow READ contrastTooLow NOTIFY colorsChanged)

public:
    explicit CustomColorsController(QObject* parent = nullptr);

    Settings* settings() const { return m_settings; }
    /// Sets the settings to edit and starts both colours from what they store.
    void setSettings(Settings* settings);

    QColor customBackgroundColorState() const { return m_background; }
    QColor customFontColorState() const { return m_font; }
    /// The user picked a colour: show it, store it, request the widget reload.
    void pickBackgroundColor(const QColor& color);
    void pickFontColor(const QColor& color);

    qreal contrastRatio() const;
    bool contrastTooLow() const;

signals:
    void settingsChanged();
    void colorsChanged();
    /// A colour was stored; the widgets should reload their timelines.
    void widgetReloadRequested();

private:
    bool store(const QColor& color, void (Settings::*write)(const QByteArray&));

    Settings* m_settings = nullptr;
    QColor m_background;
    QColor m_font;
};
