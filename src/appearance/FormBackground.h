#pragma once

#include "appearance/ThemeApplication.h"
#include "appearance/ThemeColor.h"
#include "appearance/ThemeData.h"

#include <QList>
#include <QString>

/// Adaptive background of grouped forms: light grey on light, black on dark.
inline constexpr ThemeColor groupedBackground{{242 / 255.0, 242 / 255.0, 247 / 255.0, 1}, {0, 0, 0, 1}};

/// Background of the settings form and the theme selection column for the theme in effect
/// `record` (not yet colour-substituted): black at 30 % over picture and dark themes, so the
/// artwork shows through; the adaptive grouped background for the dynamic theme; otherwise
/// the page colour (the custom background colour for the custom-colour theme).
ThemeColor formBackgroundColor(const ThemeData& record, const CustomColors& custom);

/// The font colour of section headers: the custom font colour for a custom-colour theme,
/// otherwise the theme's font colour.
ThemeColor effectiveFontColor(const ThemeData& record, const CustomColors& custom);

/// Columns of the theme thumbnail grids: as many of at least 160 points as fit, never fewer
/// than one.
int themeGridColumns(double gridWidth);

/// The raw values of the themes of one mode, in catalogue order (the sections of the theme
/// selection screen).
QStringList themesOfMode(ThemeMode mode);
