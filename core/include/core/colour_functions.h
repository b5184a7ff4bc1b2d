#pragma once
// Colour-space conversion. Hue in degrees, saturation and lightness 0 to 1;
// colour values hold red in the low byte, then green, then blue.

#include "platform/win/windefs.h"

COLORREF coreHSLtoRGB(double hue, double saturation, double lightness);
void coreRGBtoHSL(COLORREF colour, double& hue, double& saturation, double& lightness);
