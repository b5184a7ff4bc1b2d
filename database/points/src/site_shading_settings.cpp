// The shading settings: project [Terrain], [SlopeShade] and [HeightShade],
// and the colours of the program defaults' [Terrain].

#include "database/points/site_shading_settings.h"

#include <cstdio>

#include "core/defaults.h"
#include "core/string_functions.h"

namespace {

// From blue through green to red, for both colour lists.
constexpr const char* kColourRamp =
    "8404992,8537856,8671488,8804608,8937728,9071616,9204736,9338112,9472000,9605632,9212928,8689152,"
    "8296448,7903744,7314432,6921728,6463488,5874176,5415936,4892160,4237312,3713536,3189760,2469376,"
    "1945600,1356288,635904,46592,47113,47637,48159,48681,49206,49728,50251,50777,51300,51823,52350,"
    "52873,53397,53925,54449,54973,55501,56026,53724,50398,48096,45538,41956,39398,36840,33258,30444,"
    "27630,23792,20722,17908,13814,10744,7674,3324,255";

SiteShadingSettings g_shading;

void LoadColours(const char* key, COLORREF* colours) {
    char line[1024];
    coreGetDefault("Terrain", key, kColourRamp, line, sizeof line);
    for (int i = 0; i < kShadeClasses; ++i)
        colours[i] = static_cast<COLORREF>(coreGetFieldInt(line, 255, i + 1, ','));
}

// Category n defaults to step·(n-1), step·n; a missing field reads as
// missingStep·(n-1) or missingStep·n.
void LoadCategories(const char* section, int step, int missingStep, double* low, double* high) {
    for (int n = 1; n <= kShadeClasses; ++n) {
        char key[16], fallback[32], line[128];
        std::snprintf(key, sizeof key, "Category%d", n);
        std::snprintf(fallback, sizeof fallback, "%d,%d", step * (n - 1), step * n);
        coreGetJobDefault(section, key, fallback, line, sizeof line);
        low[n - 1] = coreGetFieldDouble(line, missingStep * (n - 1.0), 1, ',');
        high[n - 1] = coreGetFieldDouble(line, missingStep * static_cast<double>(n), 2, ',');
    }
}

}  // namespace

const SiteShadingSettings& dbfSiteShading() {
    return g_shading;
}

void dbfLoadShadingSettings(bool reloadSlopes, bool reloadHeights) {
    SiteShadingSettings& s = g_shading;
    s.colourFill = coreGetJobDefaultInt("Terrain", "ShowSlopeColours", 1);
    s.slopeSurface = static_cast<unsigned short>(coreGetJobDefaultInt("Terrain", "ShadeSurf", 1));
    if (reloadSlopes) {
        LoadColours("SlopeColours", s.slopeColours);
        LoadCategories("SlopeShade", 2, 10, s.slopeLow, s.slopeHigh);
    }
    s.slopeColours[kNoSlopeClass] = static_cast<COLORREF>(coreGetDefaultInt("Terrain", "NoSlopeColour", 0));
    s.arrows = coreGetJobDefaultInt("Terrain", "SlopeArrows", 0);
    char arrow[128];
    coreGetJobDefault("Terrain", "SlopeArrowSetting", "255,25,5", arrow, sizeof arrow);
    s.arrowPen = coreGetFieldInt(arrow, 255, 1, ',');
    s.arrowLength = static_cast<float>(coreGetFieldDouble(arrow, 25, 2, ','));
    s.arrowWidth = static_cast<float>(coreGetFieldDouble(arrow, 5, 3, ','));
    s.heightSurface = static_cast<unsigned short>(coreGetJobDefaultInt("Terrain", "ShadeHeightSurf", 1));
    if (reloadHeights) {
        LoadColours("HeightColours", s.heightColours);
        LoadCategories("HeightShade", 100, 100, s.heightLow, s.heightHigh);
    }
    s.heightColours[kUnderBands] =
        static_cast<COLORREF>(coreGetDefaultInt("Terrain", "UnderHeightColour", 0));
    s.heightColours[kOverBands] = static_cast<COLORREF>(coreGetDefaultInt("Terrain", "OverHeightColour", 0));
}
