#pragma once

#include "appearance/Rgba.h"

#include <QString>
#include <optional>

/// Named colour assets ("MarkerBlue", "AccentColor", …) from assets/colors.json: an object
/// mapping each name to "#RRGGBB" or to {"light": "#RRGGBB", "dark": "#RRGGBB"}. The file is
/// read once, at first use; a missing or unreadable file names no colour.
namespace ColorAssets {
/// The colour for `name` in the light or dark appearance; a name with a single colour gives
/// it for both. Nothing when the assets do not name it.
std::optional<Rgba> namedColor(const QString& name, bool dark = false);
} // namespace ColorAssets
