#pragma once

#include "appearance/ThemeColor.h"

#include <QHash>
#include <QString>
#include <optional>

/// The named colour assets (assets/colors.json): a JSON object mapping a name to
/// "#RRGGBB", "#RRGGBBAA" or {"light": "#…", "dark": "#…"}. Entries that are not one of
/// these forms are skipped with a warning; a missing or unreadable file gives no colours, so
/// every caller falls back to its documented default.
class ColorAssets {
public:
    ColorAssets() = default;

    /// Reads the colour file at `path`.
    static ColorAssets load(const QString& path);
    /// Parses the JSON text of a colour file.
    static ColorAssets parse(const QByteArray& json);
    /// The application's colours from the assets folder, read once.
    static const ColorAssets& bundled();

    std::optional<ThemeColor> color(const QString& name) const;
    void insert(const QString& name, const ThemeColor& color) { m_colors.insert(name, color); }
    int size() const { return int(m_colors.size()); }

private:
    QHash<QString, ThemeColor> m_colors;
};
