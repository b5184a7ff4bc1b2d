/*
 * Converts between pens and colours over pens 1 to 255, reading each pen's colour through
 * cadGetPenRGB, so results follow whichever palette the pen table currently holds.
 */
#include "cad/render/pen_matching.h"

#include <cmath>
#include <cstdlib>

#include "cad/render/pen_colours.h"
#include "cad/render/tdc.h"
#include "core/colour_functions.h"

namespace {

constexpr int kFirstPen = 1;
constexpr int kLastPen = 255;

int ChannelDistance(COLORREF a, COLORREF b, int shift) {
    // A COLORREF keeps red at shift 0, green at 8 and blue at 16; the casts to int let the
    // difference go negative before abs.
    return std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
}

}  // namespace

COLORREF cadPenToRGB(const tLayerTable& layers, std::int32_t pen) {
    if (pen >= kFirstPen && pen <= kLastPen)
        return cadGetPenRGB(layers, pen, -1);
    if ((pen & kDirectColour) != 0)
        return static_cast<COLORREF>(pen) & 0xFFFFFF;
    // Pen 0 also ends here and gives 0, black, not the table's entry 0.
    return static_cast<COLORREF>(pen);
}

int cadNearestPen(const tLayerTable& layers, COLORREF colour) {
    int best = kFirstPen;
    int bestDistance = -1;
    for (int pen = kFirstPen; pen <= kLastPen; ++pen) {
        const COLORREF own = cadGetPenRGB(layers, pen, -1);
        const int distance = ChannelDistance(own, colour, 0) + ChannelDistance(own, colour, 8) +
                             ChannelDistance(own, colour, 16);
        // The negative start value accepts the first pen; the strict comparison then leaves ties
        // with the lowest pen number.
        if (bestDistance < 0 || distance < bestDistance) {
            best = pen;
            bestDistance = distance;
        }
    }
    return best;
}

int cadMatchPenHue(const tLayerTable& layers, double hue) {
    int best = kFirstPen;
    double bestDistance = -1;
    for (int pen = kFirstPen; pen <= kLastPen; ++pen) {
        double own = 0, saturation = 0, lightness = 0;
        coreRGBtoHSL(cadGetPenRGB(layers, pen, -1), own, saturation, lightness);
        const double distance = std::fabs(own - hue);
        if (bestDistance < 0 || distance < bestDistance) {
            best = pen;
            bestDistance = distance;
        }
    }
    return best;
}
