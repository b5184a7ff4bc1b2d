#pragma once
// The settings of the site's slope and height shading, read with the display
// settings and kept until the next read: the toggles' companions, the
// classes and bands with their colours, the arrows.

#include "platform/win/windefs.h"

constexpr int kShadeClasses = 64;
// Colour indexes past the classes and bands.
constexpr int kNoSlopeClass = 64;
constexpr int kUnderBands = 64;
constexpr int kOverBands = 65;

struct SiteShadingSettings {
    // [Terrain] ShowSlopeColours: the slope shading fills; 0 draws the arrows only.
    int colourFill = 1;
    unsigned short slopeSurface = 1;  // surface selection words
    unsigned short heightSurface = 1;
    int arrows = 0;
    int arrowPen = 255;
    float arrowLength = 25.0f;
    float arrowWidth = 5.0f;
    // Percent gradient limits of the slope classes, height limits of the bands.
    double slopeLow[kShadeClasses] = {};
    double slopeHigh[kShadeClasses] = {};
    double heightLow[kShadeClasses] = {};
    double heightHigh[kShadeClasses] = {};
    // RGB colours by colour index: the classes, then no class.
    COLORREF slopeColours[kShadeClasses + 1] = {};
    // The bands, then under and over.
    COLORREF heightColours[kShadeClasses + 2] = {};
};

const SiteShadingSettings& dbfSiteShading();
// reloadSlopes and reloadHeights gate the classes and bands with their colours.
void dbfLoadShadingSettings(bool reloadSlopes, bool reloadHeights);
