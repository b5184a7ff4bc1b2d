// The contours inside the water surface, traced once for every level: at
// each level the closed ones within its outline are islands, those outside
// it but within the water surface separate pools.

#include <cmath>

#include "contour_tracking.h"
#include "core/geometry_numeric.h"
#include "core/messages.h"
#include "core/numeric_functions.h"
#include "dam_volume_basin.h"
#include "database/points/database_utilities.h"
#include "database/points/grid_contour_files.h"
#include "database/points/site_display.h"
#include "database/points/site_geometry.h"
#include "terrain_families.h"
#include "terrain_state.h"
#include "water_outline.h"

namespace {

// The progress total is an int, so a larger count is held at the int maximum instead of being
// converted out of range.
constexpr double kMostLevels = 2147483647;

// The size test comes first, so an empty line never reaches line[0]; a closed contour repeats its
// first point as its last.
bool Closed(const CArray<PNT_2D_record>& line) {
    return line.GetSize() >= 3 && tg_samepnt(&line[0], &line[line.GetSize() - 1]);
}

// The sign dbfPolyArea hands back is dropped; callers use the returned area alone.
double Area(const CArray<PNT_2D_record>& line) {
    int sign = 0;
    return dbfPolyArea(line, sign);
}

// The contour traced along the level's own outline.
bool IsOutline(const CArray<PNT_2D_record>& line, double area, const CArray<PNT_2D_record>& outline) {
    // Areas are compared without their fractions, so 1250.7 and 1250.2 both count as 1250 and
    // match when the point counts agree too.
    const double wholeLine = std::trunc(area), wholeOutline = std::trunc(Area(outline));
    return line.GetSize() == outline.GetSize() &&
           std::fabs(wholeLine - wholeOutline) <= coreTolerance(wholeOutline);
}

// Tests the vertices only and stops at the first one outside. An empty line would pass, but the
// caller has already dropped it through Closed.
bool AllInside(const CArray<PNT_2D_record>& line, CArray<PNT_2D_record>& polygon) {
    for (INT_PTR i = 0; i < line.GetSize(); ++i)
        if (dbfPointInPoly(line[i], polygon) == 0)
            return false;
    return true;
}

}  // namespace

// The total for the progress bar: top 100, bottom 97.5 and increment 1 give floor(2.5) + 1 = 3,
// for levels 100, 99 and 98.
int terrainDamLevelCount(double top, double bottom, double increment) {
    // A zero increment divides by the tiniest step: far more levels than the bar counts.
    const double count = std::floor(coreDoubleDivide(top - bottom, increment)) + 1;
    return count < kMostLevels ? static_cast<int>(count) : kMostLevels;
}

// Appends each level's contours to work from the top down, which is the order the grouping relies
// on. It gives false on Escape or when a level cannot be tracked.
bool terrainDamTraceLevels(double top, double bottom, double increment, const CArray<PNT_2D_record>& outline,
                           const CArray<unsigned>& perimeterRefs, std::FILE* work) {
    const char* message = "Generating temporary contours for island detection (Esc to cancel)";
    const int total = terrainDamLevelCount(top, bottom, increment);
    const RRect view = terrainDamBounds(outline);
    CArray<PNT_2D_record> points;
    CONTLINE line{};
    int traced = 0;
    // The bottom itself is not traced: a level has to lie above it by more than the tolerance.
    for (double level = top; level > bottom + coreTolerance(bottom); level -= increment) {
        dbfDispGraph(++traced, total, message);
        if (dbfCheckEscape(terrainFamilies().contour.escape, 1) != 0)
            return false;
        terrainNextContourStamp();
        if (terrainTrackContourLevel(level, view, perimeterRefs, points, line, work, 0) == 0)
            return false;
        // A zero increment would never lower the level, so the loop ends after the top one.
        if (std::fabs(increment) <= 1e-12)
            break;
    }
    return true;
}

// Counts runs of equal height in file order, so a level's contours must stand together; a level
// without contours gets no group.
bool terrainDamGroupContours(std::FILE* contours, std::vector<DamContourGroup>& groups) {
    groups.clear();
    CONTHEADER header{};
    std::rewind(contours);
    if (dbfReadContourHeader(&header, contours) == 0)
        return false;
    CONTLINE line{};
    CArray<PNT_2D_record> points;
    while (dbfReadContour(&line, points, contours) != 0) {
        if (groups.empty() || groups.back().level != line.height)
            groups.push_back({line.height, 0});
        ++groups.back().count;
    }
    // Rewinding and reading the header again leaves the file at the first contour, where
    // terrainDamReadIslands takes over.
    std::rewind(contours);
    return dbfReadContourHeader(&header, contours) != 0;
}

// Reads exactly group.count contours from the current file position, so groups must be taken in
// file order, once each. The areas are added to sums, which is not reset here.
bool terrainDamReadIslands(std::FILE* contours, const DamContourGroup& group, CArray<PNT_2D_record>& outline,
                           CArray<PNT_2D_record>& waterSurface, int index, DamIslandSums& sums,
                           const DamIslandShown& shown) {
    CONTLINE record{};
    CArray<PNT_2D_record> line;
    for (int i = 0; i < group.count; ++i) {
        // The count came from this same file, so a read that ends early is a failure and not the
        // normal end.
        if (dbfReadContour(&record, line, contours) == 0) {
            ErrorMessage("Error", terrainMainWindow());
            return false;
        }
        if (!Closed(line))
            continue;
        const double area = Area(line);
        if (IsOutline(line, area, outline))
            continue;
        // The level's outline is tried before the water surface, so a contour inside both counts
        // as an island and not as a pool.
        if (AllInside(line, outline))
            sums.islands += area;
        else if (AllInside(line, waterSurface))
            sums.pools += area;
        else
            continue;
        shown(line, index, record.height);
    }
    return true;
}
