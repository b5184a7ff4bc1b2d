#pragma once
// The slope categories the slope displays share: 64 ranges of gradient in
// per cent, each with its colour, and a 65th colour for what lies beyond
// every range. The tables are loaded by the slope colouring (and the 3D
// view) and stay in the library until they are loaded again.

#include <array>
#include <functional>

#include "core/geometry_records.h"

struct SurfacePassWindow;

constexpr int kSlopeCategories = 64;
constexpr int kSlopeOver = kSlopeCategories + 1;  // steeper than every range

struct SlopeRange {
    double from = 0;  // per cent, from <= slope < to
    double to = 0;
};

// Indexed by category 1 to 65 (entry 0 unused): RGB values, red in the low byte.
std::array<unsigned long, kSlopeOver + 1>& SlopeColourTable();
// Indexed by category 1 to 64 (entry 0 unused).
std::array<SlopeRange, kSlopeCategories + 1>& SlopeRangeTable();

// Reads the colours from the program's [Terrain] SlopeColours and
// NoSlopeColour, the ranges from the project's [SlopeShade] Category1..64.
void terrainLoadSlopeTables();

// The gradient of the triangle's plane in per cent: 0 for a level triangle
// and for one whose plane cannot be formed (two corners at one place, or the
// corners in one line in space); infinite for an upright one (its corners in
// one line in plan only), so that it falls beyond every range.
double terrainTriangleSlope(const TRIAG_3D_record& triangle);
// The first range holding the triangle's slope, 1 to 64; kSlopeOver for none.
int terrainSlopeCategory(const TRIAG_3D_record& triangle);
// Paints the triangle on the CAD screen only, filled and outlined in the
// category's colour.
void terrainPaintSlopeTriangle(const TRIAG_3D_record& triangle, int category);

// The plan area of each category (indexed 1 to 65) and of them all.
struct SlopeCategorySums {
    std::array<double, kSlopeOver + 1> areas{};
    double total = 0;
};

// The classifying pass over the surface family's current surface in window,
// each triangle handed to classified (when given) with its category as it is
// summed; the pass's result.
int terrainSlopeCategorySums(SlopeCategorySums& sums, const SurfacePassWindow& window,
                             const std::function<void(const TRIAG_3D_record&, int category)>& classified);

// The classifying pass with each triangle painted in its category's colour,
// the table of areas written to the report window.
void terrainSlopeCategoryAreas();
