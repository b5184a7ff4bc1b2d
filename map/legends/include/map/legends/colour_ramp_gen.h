#pragma once
// The colour between a ramp's two ends at a position from 0 (start) to 1
// (end), made for one ramp. HSL ramps run each of hue, saturation and
// lightness straight from end to end, the hue never across 360 (0 to 270
// passes green and blue); RGB ramps run red, green and blue, each cut to a
// whole value, and hand the colour back as hue, saturation and lightness.

#include "platform/win/windefs.h"

class CColourRampGen {
public:
    CColourRampGen(COLORREF start, COLORREF end, int hsl);
    virtual ~CColourRampGen() = default;

    void GetRampColour(double t, double& hue, double& saturation, double& lightness) const;

private:
    int m_hsl;
    // The set the mode does not use stays zero.
    double m_startHue = 0, m_startSaturation = 0, m_startLightness = 0;
    double m_endHue = 0, m_endSaturation = 0, m_endLightness = 0;
    double m_startRed = 0, m_startGreen = 0, m_startBlue = 0;
    double m_endRed = 0, m_endGreen = 0, m_endBlue = 0;
};
