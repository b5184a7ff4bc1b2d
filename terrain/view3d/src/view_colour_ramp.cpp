/*
 * Turns a level into a colour in three steps: levels to a ramp, level to a hue, hue to RGB.
 */
#include "view_colour_ramp.h"

#include <cmath>

#include "core/geometry_numeric.h"
#include "view_wnd.h"

ViewColourRamp ViewColourRampOf(double minimumLevel, double levelExtent) {
    ViewColourRamp ramp;
    ramp.minimum = std::floor(minimumLevel / 10) * 10;
    ramp.maximum = std::ceil((minimumLevel + levelExtent) / 10) * 10;
    // Levels 20 to 20 round to 20 at both ends, so the ramp becomes 20..21; ViewRampHue would
    // otherwise divide by zero.
    if (std::fabs(ramp.minimum - ramp.maximum) <= coreTolerance(ramp.maximum))
        ramp.maximum = ramp.minimum + 1;
    return ramp;
}

// On a ramp of 10..40 with hues 0 to 240, level 25 gives 0.5 * 240 = 120.
double ViewRampHue(const ViewColourRamp& ramp, double level, int startHue, int endHue) {
    return (level - ramp.minimum) / (ramp.maximum - ramp.minimum) * (endHue - startHue) + startHue;
}

void ViewRampColour(const ViewColourRamp& ramp, double level, int startHue, int endHue, float colour[3]) {
    double r = 0, g = 0, b = 0;
    HsvToRgb(ViewRampHue(ramp, level, startHue, endHue), 1, 1, r, g, b);
    colour[0] = static_cast<float>(r);
    colour[1] = static_cast<float>(g);
    colour[2] = static_cast<float>(b);
}
