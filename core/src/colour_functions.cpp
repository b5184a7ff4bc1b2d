/*
 * Converts colours between RGB bytes and hue in degrees with saturation and lightness as
 * fractions. Towards RGB, one piecewise curve is read at three hues 120 degrees apart, giving red,
 * green and blue. The way back finds the hue from the strongest channel.
 */
#include "core/colour_functions.h"

#include <algorithm>
#include <cmath>

namespace {

BYTE channelByte(double value) {
    // Clamping keeps the cast within a byte; the fraction is dropped, so 0.5 gives 127.
    return static_cast<BYTE>(std::clamp(value, 0.0, 1.0) * 255.0);
}

double channel(double m1, double m2, double hue) {
    // Whole degrees in [0, 360); fmod keeps far-out hues from looping.
    hue = std::fmod(hue, 360.0);
    if (hue < 0.0) {
        hue += 360.0;
    }
    // Rounding can reach 360, as 359.6 does, so the second fmod brings it back to 0.
    hue = std::fmod(std::floor(hue + 0.5), 360.0);
    if (hue < 60.0) {
        return m1 + (m2 - m1) * hue / 60.0;
    }
    if (hue < 180.0) {
        return m2;
    }
    if (hue < 240.0) {
        return m1 + (m2 - m1) * (240.0 - hue) / 60.0;
    }
    return m1;
}

}  // namespace

COLORREF coreHSLtoRGB(double hue, double saturation, double lightness) {
    if (!std::isfinite(hue)) {
        hue = 0.0;
    }
    if (saturation == 0.0) {
        const BYTE grey = channelByte(lightness);
        return RGB(grey, grey, grey);
    }
    const double m2 =
        lightness <= 0.5 ? lightness * (1.0 + saturation) : lightness + saturation - lightness * saturation;
    // m1 and m2 are the lowest and highest channel values. Hue 30, saturation 1, lightness 0.5
    // gives 0 and 1, hence RGB(255, 127, 0).
    const double m1 = 2.0 * lightness - m2;
    return RGB(channelByte(channel(m1, m2, hue + 120.0)), channelByte(channel(m1, m2, hue)),
               channelByte(channel(m1, m2, hue - 120.0)));
}

void coreRGBtoHSL(COLORREF colour, double& hue, double& saturation, double& lightness) {
    const double r = GetRValue(colour) / 255.0;
    const double g = GetGValue(colour) / 255.0;
    const double b = GetBValue(colour) / 255.0;
    const double high = std::max({r, g, b});
    const double low = std::min({r, g, b});
    lightness = (high + low) / 2.0;
    // Greys leave here, before the divisions by a spread of zero.
    if (high == low) {
        hue = 0.0;
        saturation = 0.0;
        return;
    }
    const double spread = high - low;
    saturation = lightness <= 0.5 ? spread / (high + low) : spread / (2.0 - high - low);
    if (r == high) {
        hue = (g - b) / spread;
    } else if (g == high) {
        hue = 2.0 + (b - r) / spread;
    } else {
        hue = 4.0 + (r - g) / spread;
    }
    hue *= 60.0;
    // Red strongest with blue above green gives a negative hue: RGB(255, 0, 255) goes from -60 to
    // 300.
    if (hue < 0.0) {
        hue += 360.0;
    }
}
