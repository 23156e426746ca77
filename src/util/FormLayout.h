#pragma once

/// Settings-like screens keep their content column at most `formMaximumWidth` wide and, when
/// the window is wider, frame it with flexible space and a vertical divider on each side.
namespace FormLayout {
inline constexpr double formMaximumWidth = 600;
inline bool showsDividers(double availableWidth)
{
    return availableWidth > formMaximumWidth;
}
} // namespace FormLayout
