/*
 * Rewrites one straight-alpha pixel in place so that source-over blending reproduces multiplying
 * it onto white.
 */
#include "appearance/MultiplyBlend.h"

#include <algorithm>
#include <cmath>

void multiplyAsSourceOver(uint8_t& r, uint8_t& g, uint8_t& b, uint8_t& a)
{
    const double alpha = a / 255.0;
    const double s[3] = {r / 255.0, g / 255.0, b / 255.0};
    const double darkest = std::min({s[0], s[1], s[2]});
    const double over = alpha * (1.0 - darkest);
    // Fully transparent or pure white pixels leave the page unchanged, so they become fully
    // transparent.
    if (over <= 0) {
        r = g = b = a = 0;
        return;
    }
    // On white: 1 − over·(1 − k) must equal 1 − alpha·(1 − s), so k = 1 − alpha·(1 − s) / over.
    const auto channel = [&](double si) {
        // E.g. s = (0.2, 0.4, 0.6) at alpha 1: over = 0.8, giving rgb (0, 64, 128) at opacity 204.
        const double k = 1.0 - alpha * (1.0 - si) / over;
        return uint8_t(std::lround(std::clamp(k, 0.0, 1.0) * 255.0));
    };
    r = channel(s[0]);
    g = channel(s[1]);
    b = channel(s[2]);
    a = uint8_t(std::lround(std::clamp(over, 0.0, 1.0) * 255.0));
}
