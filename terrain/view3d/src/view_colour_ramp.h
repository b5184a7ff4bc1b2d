#pragma once
// The 3D view's height colours: the ramp from the site's levels, rounded out
// to tens, and the hue of a level along it.

struct ViewColourRamp {
    double minimum = 0;
    double maximum = 1;
};

// From floor(minimum / 10) * 10 to ceil(top / 10) * 10; a flat ramp is
// widened to one level unit.
ViewColourRamp ViewColourRampOf(double minimumLevel, double levelExtent);
// The hue of level between startHue (at the ramp's minimum) and endHue.
double ViewRampHue(const ViewColourRamp& ramp, double level, int startHue, int endHue);
// HsvToRgb of that hue at full saturation and value, as floats for GL.
void ViewRampColour(const ViewColourRamp& ramp, double level, int startHue, int endHue, float colour[3]);
