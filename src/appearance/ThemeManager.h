#pragma once

#include "appearance/ThemeData.h"

#include <vector>

class ColorAssets;

/// The theme catalogue: one record for each of the 33 themes, in catalogue order. Built once
/// (the named colour assets are looked up at that moment) and never changed afterwards, so
/// any thread may read it.
class ThemeManager {
public:
    /// Builds the catalogue with the font colours of `assets`.
    explicit ThemeManager(const ColorAssets& assets);

    /// The process-wide catalogue over the bundled colour assets, created on first use.
    static const ThemeManager& shared();

    const std::vector<ThemeData>& themeArray() const { return m_themeArray; }

    /// A copy of the record of `theme`. Every theme has exactly one record.
    ThemeData themeData(Theme theme) const;

    /// The record of a theme built from one picture set, with every colour derived from the
    /// colour asset "<pageBackgroundImageName> Font Color" (white for dark and plain themes,
    /// black for light themes when the asset is missing).
    static ThemeData makeImageThemeData(const ColorAssets& assets, Theme theme, const QString& name,
        const QString& pageBackgroundImageName, std::optional<HeaderImage> headerImage, ThemeMode themeMode,
        bool hasPageShadows, bool hasCustomRings, bool dayViewAlignTop,
        HeaderFontWeight headersFontWeight = HeaderFontWeight::light);

private:
    std::vector<ThemeData> m_themeArray;
};

/// The record of `theme` in the shared catalogue.
ThemeData themeData(Theme theme);
