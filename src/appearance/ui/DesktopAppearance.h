#pragma once

#include "appearance/ThemeColor.h"

#include <QObject>
#include <optional>

class QDBusVariant;

/// The desktop's light/dark preference and text scale. The preference comes from the XDG
/// desktop portal ("org.freedesktop.appearance" "color-scheme") when a portal answers, else
/// from the application palette; the text scale from the portal's GNOME interface setting
/// "text-scaling-factor", else 1. Both follow live changes. QUILLORA_APPEARANCE=dark|light
/// pins the appearance and QUILLORA_TEXT_SCALE=FACTOR the text scale (used for reproducible
/// renders).
class DesktopAppearance : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool dark READ isDark NOTIFY appearanceChanged)
    Q_PROPERTY(qreal textScale READ textScale NOTIFY textScaleChanged)

public:
    explicit DesktopAppearance(QObject* parent = nullptr);

    Appearance appearance() const;
    bool isDark() const { return appearance() == Appearance::dark; }
    qreal textScale() const { return m_textScale; }

    /// Fixes the appearance regardless of the desktop (nullopt: follow the desktop again).
    void setPinnedAppearance(std::optional<Appearance> appearance);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void appearanceChanged();
    void textScaleChanged();

private slots:
    void onPortalSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void queryPortal();
    void applyColorScheme(uint scheme);
    void applyTextScale(double factor);
    void setState(Appearance appearance);

    std::optional<Appearance> m_pinned;
    std::optional<Appearance> m_portal; ///< absent: no portal, or it has no preference
    Appearance m_effective = Appearance::light;
    qreal m_textScale = 1.0;
    bool m_textScalePinned = false;
};
