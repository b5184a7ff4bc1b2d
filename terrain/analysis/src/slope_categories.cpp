/*
 * Sorts the triangles of a surface into gradient ranges and adds up the area in each. Two tables,
 * one of colours and one of ranges, are shared by all callers through references to function-local
 * statics, so a load changes them for everyone. Classification works from the range table alone;
 * the colours are for painting. The summing pass classifies each triangle it is handed, offers it
 * to an optional callback and adds its area.
 */
#include "slope_categories.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "core/defaults.h"
#include "core/geometry_numeric.h"
#include "core/geometry_planes.h"
#include "core/geometry_triangles.h"
#include "core/string_functions.h"
#include "surface_pass.h"
#include "terrain_families.h"

namespace {

// Holds 64 entries, one for each category in order; the 65th colour has a setting of its own.
const char kDefaultColours[] =
    "8404992,8537856,8671488,8804608,8937728,9071616,9204736,9338112,9472000,9605632,9212928,8689152,"
    "8296448,7903744,7314432,6921728,6463488,5874176,5415936,4892160,4237312,3713536,3189760,2469376,"
    "1945600,1356288,635904,46592,47113,47637,48159,48681,49206,49728,50251,50777,51300,51823,52350,"
    "52873,53397,53925,54449,54973,55501,56026,53724,50398,48096,45538,41956,39398,36840,33258,30444,"
    "27630,23792,20722,17908,13814,10744,7674,3324,255";

}  // namespace

std::array<unsigned long, kSlopeOver + 1>& SlopeColourTable() {
    static std::array<unsigned long, kSlopeOver + 1> table{};
    return table;
}

// Filled on first use with steps of 2 per cent, category 3 being 4 to 6 and category 64 being 126
// to 128, so classifying works even before a load.
std::array<SlopeRange, kSlopeCategories + 1>& SlopeRangeTable() {
    static std::array<SlopeRange, kSlopeCategories + 1> table = [] {
        std::array<SlopeRange, kSlopeCategories + 1> ranges{};
        for (int k = 1; k <= kSlopeCategories; ++k)
            ranges[k] = {2.0 * (k - 1), 2.0 * k};
        return ranges;
    }();
    return table;
}

void terrainLoadSlopeTables() {
    char colours[640] = {};
    coreGetDefault("Terrain", "SlopeColours", kDefaultColours, colours, sizeof colours);
    auto& colourTable = SlopeColourTable();
    for (int k = 1; k <= kSlopeCategories; ++k)
        colourTable[k] = static_cast<unsigned long>(coreGetFieldInt(colours, 255, k, ','));
    colourTable[kSlopeOver] = static_cast<unsigned long>(coreGetDefaultInt("Terrain", "NoSlopeColour", 0));
    auto& ranges = SlopeRangeTable();
    for (int k = 1; k <= kSlopeCategories; ++k) {
        char key[32], fallback[32], text[128] = {};
        std::snprintf(key, sizeof key, "Category%d", k);
        std::snprintf(fallback, sizeof fallback, "%d,%d", 2 * (k - 1), 2 * k);
        coreGetJobDefault("SlopeShade", key, fallback, text, sizeof text);
        // Each bound has its own fallback, so an entry with one field missing still gets the
        // standard value for the other. For category 10 the fallbacks are 18 and 20.
        ranges[k] = {coreGetFieldDouble(text, 2.0 * (k - 1), 1, ','), coreGetFieldDouble(text, 2.0 * k, 2, ',')};
    }
}

// Compares the triangle's plane with a level one, built from the same plan positions with all
// heights set to that of the first corner.
double terrainTriangleSlope(const TRIAG_3D_record& t) {
    PLANEEQ_record plane{}, level{};
    const PNT_3D_record first{t.first.x, t.first.y, t.first.z};
    const PNT_3D_record second{t.second.x, t.second.y, t.first.z};
    const PNT_3D_record third{t.third.x, t.third.y, t.first.z};
    if (tg_planeeq_3p(t.first, t.second, t.third, plane) != 0)
        return 0;
    // A face with no plan under it stands upright: steeper than any tilt.
    if (tg_planeeq_3p(first, second, third, level) != 0)
        return std::numeric_limits<double>::infinity();
    if (tg_parallelplanes(plane, level) != 0)
        return 0;
    // The tangent of the tilt straight from the normal: through the angle's
    // cosine a gentle slope would lose its last digits.
    return std::hypot(plane.a, plane.b) / std::fabs(plane.c) * 100.0;
}

int terrainSlopeCategory(const TRIAG_3D_record& triangle) {
    const double slope = terrainTriangleSlope(triangle);
    const auto& ranges = SlopeRangeTable();
    for (int k = 1; k <= kSlopeCategories; ++k)
        if (slope >= ranges[k].from - coreTolerance(ranges[k].from) && slope < ranges[k].to - coreTolerance(ranges[k].to))
            return k;
    return kSlopeOver;
}

// Adds to what sums already holds, so the caller passes a fresh one for a single pass.
int terrainSlopeCategorySums(SlopeCategorySums& sums, const SurfacePassWindow& window,
                             const std::function<void(const TRIAG_3D_record&, int category)>& classified) {
    SurfacePassStyle style;
    style.statusKind = 1;
    style.clearKind = 2;
    style.drawPerimeter = true;
    style.drawPolygons = false;
    style.errorMarker = false;
    style.askOnOpen = false;
    style.progress = true;
    style.escapeReset = 0;
    SurfacePassWork work;
    work.triangle = [&](const TRIAG_3D_record& t) {
        const int c = terrainSlopeCategory(t);
        // Calling an empty std::function would throw, hence the test.
        if (classified)
            classified(t, c);
        const double area = tg_areatriangle(t.first, t.second, t.third);
        sums.total += area;
        sums.areas[c] += area;
        return true;
    };
    return terrainSurfacePass(terrainFamilies().surface.currentSurface, style, work, window);
}
