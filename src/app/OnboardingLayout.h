#pragma once

#include <algorithm>

/// The measures of the full-screen onboarding card. The card covers the whole window,
/// safe areas included: each half is exactly half of the full height, and the content
/// column is at most 600 points wide, centred.
struct OnboardingLayout {
    static constexpr double maxColumnWidth = 600;
    static constexpr double textSidePadding = 50;   ///< subtitle and info text, leading and trailing
    static constexpr double buttonSidePadding = 90; ///< both buttons, leading and trailing
    static constexpr double iconSize = 120;
    static constexpr double iconCornerRadius = 26.4;
    static constexpr double outlineWidth = 2;
    static constexpr double primaryLabelPadding = 10;
    static constexpr double secondaryLabelPadding = 20;
    static constexpr double standardPadding = 16;

    /// Height of each half: half of the full height including the safe-area insets.
    static double halfHeight(double safeHeight, double topInset, double bottomInset)
    {
        return (safeHeight + topInset + bottomInset) / 2;
    }
    static double columnWidth(double availableWidth) { return std::clamp(availableWidth, 0.0, maxColumnWidth); }
    /// Bottom padding of the button stack: small when a secondary button stands under the
    /// primary one, large otherwise (also when there is no button at all).
    static double buttonStackBottomPadding(bool hasSecondaryButton) { return hasSecondaryButton ? 15 : 90; }
};
