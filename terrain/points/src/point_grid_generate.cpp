// The grid itself: rows from the first corner towards the rectangle's
// vertical side, columns along its horizontal side, each node's height
// interpolated from the base surface and the node stored on the work surface.

#include "point_grid_generate.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "core/messages.h"
#include "core/survey_functions.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/road/ground_sections.h"
#include "point_grid_counts.h"
#include "point_grid_state.h"
#include "terrain/point_grids.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr const char* kStatus = "Generating grid points (Esc to cancel)";
// Rounding in the turned corners must not add a column or row a spacing
// past the rectangle.
constexpr double kCountTolerance = 1e-9;

// One side of the grid as walked from the first corner: a direction, a step length and the number
// of nodes, both ends counted.
struct GridAxis {
    double direction = 0;
    double spacing = 0;
    double nodes = 1;  // a double until the grid is known to fit
};

// The count is the spacings needed to reach the far corner, rounded up, plus the node at the
// start. A side of 120 at spacing 50 gives ceil(2.4) + 1 = 4 nodes, the last at 150 and so past
// the side; a side of 100 gives 3, ending on it.
GridAxis Axis(PNT_2D_record from, PNT_2D_record to, double spacing) {
    double distance = 0;
    GridAxis axis;
    coreSurvJoin(from.y, from.x, to.y, to.x, distance, axis.direction);
    axis.spacing = spacing;
    axis.nodes = std::ceil(distance / spacing - kCountTolerance) + 1;
    return axis;
}

// The offset is multiplied out from the axis start instead of added up step by step, so rounding
// does not build up along a long side.
PNT_2D_record Along(PNT_2D_record from, const GridAxis& axis, std::uint64_t step) {
    PNT_2D_record to;
    coreSurvPolar(from.y, from.x, axis.direction, static_cast<double>(step) * axis.spacing, to.y, to.x);
    return to;
}

}  // namespace

void terrainStorePointGrid(const PointGridReport& report) {
    const PointGridSettings& s = terrainPointGridSettings();
    const PointGridRectangle& r = terrainPointGridRectangleState();
    PNT_2D_record a, b, second;
    terrainGridCorners(r.first, r.second, a, b, second);
    const GridAxis columns = Axis(r.first, b, s.horizontalSpacing);
    const GridAxis rows = Axis(r.first, a, s.verticalSpacing);
    // Tested while the counts are still doubles, because converting a double too large for the
    // integer type is undefined. It also comes before start(), so a refused grid gets no heading.
    if (!terrainGridFits(rows.nodes, columns.nodes))
        return;
    const auto rowCount = static_cast<std::uint64_t>(rows.nodes);
    const auto columnCount = static_cast<std::uint64_t>(columns.nodes);
    const std::uint64_t total = rowCount * columnCount;
    report.start();
    terrainGridProgressBegin(kStatus);
    // One flag stops both loops: Escape or a failed store sets it, the column loop ends and the
    // row loop's test then fails. It is not cleared here, so it must be zero on entry for nodes to
    // be stored.
    int& escape = terrainFamilies().point.escape;
    std::uint64_t done = 0;
    for (std::uint64_t row = 0; row < rowCount && escape == 0; ++row) {
        const PNT_2D_record start = Along(r.first, rows, row);
        for (std::uint64_t column = 0; column < columnCount && dbfCheckEscape(escape, 1) == 0; ++column) {
            const PNT_2D_record p = Along(start, columns, column);
            const double z = dbfCalcHeight(p.y, p.x, s.baseSurface, s.searchDistance);
            char name[24];
            // Numbered by place in the grid, so a node left out below leaves a gap in the names.
            // With 4 columns, row 2 and column 1, both from zero, give G10.
            std::snprintf(name, sizeof name, "G%llu",
                          static_cast<unsigned long long>(row * columnCount + column + 1));
            SURVCOORD rec;
            dbfPackStruct(name, p.y, p.x, z, s.workSurface, rec);
            if (s.ignoreZeros != 1 || std::fabs(z) > 1e-12) {
                unsigned ref = 0;
                if (dbfAddCoord(rec, ref) == 0) {
                    escape = 1;
                    ErrorMessage("Error adding point to database", terrainMainWindow());
                    break;
                }
                report.stored(rec);
            }
            // Nodes left out count as well, so that a full run ends at the total.
            terrainGridProgress(++done, total);
        }
    }
    terrainGridProgressEnd();
}
