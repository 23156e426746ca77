#pragma once

/// The two size classes of a window: horizontally compact below 700 px of width, vertically
/// compact below 500 px of height. Pages pick their paddings and styles from these.
namespace SizeClasses {

inline constexpr double compactWidthBelow = 700;
inline constexpr double compactHeightBelow = 500;

inline bool horizontalCompact(double width) { return width < compactWidthBelow; }
inline bool verticalCompact(double height) { return height < compactHeightBelow; }
/// Neither class compact: the "regular" layout of tablets and desktops.
inline bool bothRegular(double width, double height) { return !horizontalCompact(width) && !verticalCompact(height); }
inline bool bothCompact(double width, double height) { return horizontalCompact(width) && verticalCompact(height); }

} // namespace SizeClasses
