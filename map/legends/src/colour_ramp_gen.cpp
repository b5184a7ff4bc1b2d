#include "map/legends/colour_ramp_gen.h"

#include "core/colour_functions.h"

namespace {

double Between(double start, double end, double t) {
    return start + t * (end - start);
}

// Towards zero, as a colour channel is cut; a whole value the ramp reaches at
// t = 7 / 10 comes a hair short of itself (62.99... for 63), so the hair goes back first.
BYTE Channel(double value) {
    return static_cast<BYTE>(static_cast<int>(value + 1e-9));
}

}  // namespace

CColourRampGen::CColourRampGen(COLORREF start, COLORREF end, int hsl) : m_hsl(hsl) {
    if (m_hsl != 0) {
        coreRGBtoHSL(start, m_startHue, m_startSaturation, m_startLightness);
        coreRGBtoHSL(end, m_endHue, m_endSaturation, m_endLightness);
        return;
    }
    m_startRed = GetRValue(start);
    m_startGreen = GetGValue(start);
    m_startBlue = GetBValue(start);
    m_endRed = GetRValue(end);
    m_endGreen = GetGValue(end);
    m_endBlue = GetBValue(end);
}

void CColourRampGen::GetRampColour(double t, double& hue, double& saturation, double& lightness) const {
    if (m_hsl != 0) {
        hue = Between(m_startHue, m_endHue, t);
        saturation = Between(m_startSaturation, m_endSaturation, t);
        lightness = Between(m_startLightness, m_endLightness, t);
        return;
    }
    const COLORREF colour = RGB(Channel(Between(m_startRed, m_endRed, t)), Channel(Between(m_startGreen, m_endGreen, t)),
                                Channel(Between(m_startBlue, m_endBlue, t)));
    coreRGBtoHSL(colour, hue, saturation, lightness);
}
