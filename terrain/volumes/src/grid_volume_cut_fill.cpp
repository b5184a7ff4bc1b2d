// Cut and fill of a sheet of a two-surface grid, over triangular prisms.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "grid_volume_totals.h"

namespace {

constexpr int Node(int g, int h) {
    return g * kGridSide + h;
}

void AddTriangle(GridCutFill& totals, const GridBlock& ground, const GridBlock& design,
                 const int (&corners)[3], double cornerArea) {
    int withGround = 0, withDesign = 0;
    double groundSum = 0, designSum = 0;
    bool groundAbove = false;
    for (int c : corners) {
        groundAbove = groundAbove || ground[c] > 0;
        // A corner without ground height is no height of 0: it stays out of the mean.
        if (ground[c] != 0) {
            ++withGround;
            groundSum += ground[c];
        }
        if (design[c] > 0) {
            ++withDesign;
            designSum += design[c];
        }
    }
    if (!groundAbove || withDesign == 0)
        return;
    const double area = withDesign * cornerArea;
    const double v = area * (designSum / withDesign - groundSum / withGround) / 1000.0;
    if (v > 1e-12) {
        totals.fillVolume += v;
        totals.fillArea += area;
    } else if (v < -1e-12) {
        totals.cutVolume -= v;
        totals.cutArea += area;
    } else {
        totals.neutralArea += area;
    }
}

// The difference offset by 1000 m, in whole millimetres: summed in metres
// and truncated, some differences (24.003 m) lost a millimetre to rounding.
std::int32_t DifferenceValue(std::int32_t design, std::int32_t ground) {
    const std::int64_t value = std::int64_t{design} - ground + 1000000;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

bool terrainGridCutFill(GridCutFill& totals, const GRIDHEADER& header, GridBlock& ground,
                        const GridBlock& design, GridEscape& escape) {
    const double cornerArea = header.spacing * header.spacing / 6.0;
    GridCutFill sheet;
    for (int a = 1; a < kGridSide; ++a) {
        for (int b = 1; b < kGridSide; ++b) {
            AddTriangle(sheet, ground, design, {Node(a - 1, b - 1), Node(a, b - 1), Node(a, b)}, cornerArea);
            AddTriangle(sheet, ground, design, {Node(a - 1, b - 1), Node(a - 1, b), Node(a, b)}, cornerArea);
            if (escape.Poll())
                return false;
        }
    }
    totals = sheet;
    const bool difference = header.kind == 1;
    for (int i = 0; i < kGridSide * kGridSide; ++i) {
        if (difference)
            ground[i] = design[i] > 0 && ground[i] != 0 ? DifferenceValue(design[i], ground[i]) : 0;
        else if (design[i] > 0)
            ground[i] = -design[i];
    }
    return true;
}
