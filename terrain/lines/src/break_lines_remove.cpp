/*
 * Finds the line nearest to a pick and deletes it. The search walks the points of the widened view
 * and tries the lines each point owns as well as those it only shadows, so a line can be found
 * from either end. The winner is kept as two references, and the removal reads both points afresh
 * before it deletes the line.
 */
#include "break_lines_remove.h"

#include <cmath>

#include "break_lines_geometry.h"
#include "break_lines_kind.h"
#include "break_lines_walk.h"
#include "core/geometry_numeric.h"
#include "database/points/name_filter.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "view_window.h"

namespace {

// Lines reaching into the view from just outside it may be picked too.
constexpr double kSearchMargin = 100;

PNT_3D_record position(const SURVCOORD& rec) {
    return {rec.x, rec.y, rec.z};
}

struct NearestLine {
    unsigned p = 0;
    unsigned q = 0;
    double distance = kNotOnSegment;
};

// A line must be closer by more than the tolerance to replace the kept one. A line met again from
// its other end, or one equally far, therefore leaves the first find in place.
bool nearer(double distance, double kept) {
    return distance < kept - coreTolerance(kept);
}

NearestLine nearestLine(int feature, double x, double y) {
    const RRect window = terrainViewWidened(kSearchMargin);
    // The pick is turned round to match the points, which hold up in x and across in y: a click at
    // x 200, y 50 becomes (50, 200).
    const PNT_3D_record pick{y, x, 0};
    NearestLine nearest;
    terrainWalkPoints(window, [&](unsigned ref, const SURVCOORD& p) {
        if (!dbfActiveSurface(p.surface))
            return true;
        auto consider = [&](unsigned other, bool own, int slot) {
            SURVCOORD q{};
            if (other == 0 || !dbfGrabCoord(q, other) || !terrainLineEndsPassFilter(p, q))
                return;
            // Bit n of features belongs to own slot n, so features 4 marks the line in slot 2 as a
            // feature line. A shadow has no bit in this record, so the kind is looked up from the
            // other end.
            const int kind = own ? (p.features >> slot) & 1 : dbfIsFeatureLine(q, ref, other);
            if (kind != feature)
                return;
            const double distance = terrainDistanceToSegment(pick, position(q), position(p));
            if (nearer(distance, nearest.distance))
                nearest = {ref, other, distance};
        };
        for (int slot = 0; slot < kOwnLines; ++slot)
            consider(p.lines[slot], true, slot);
        for (int slot = 0; slot < kShadowLines; ++slot)
            consider(p.shadows[slot], false, 0);
        return true;
    });
    return nearest;
}

}  // namespace

int terrainLineEndsPassFilter(const SURVCOORD& p, const SURVCOORD& q) {
    NAMEFILT filter{};
    // With the filter off there is nothing to test, and any line passes.
    if (dbfGetTerrainFilter(filter) == 0)
        return 1;
    return dbfPassesFilter(&p, &filter) != 0 && dbfPassesFilter(&q, &filter) != 0 ? 1 : 0;
}

void terrainRemoveNearestLine(
    int feature, double x, double y,
    const std::function<void(const SURVCOORD& p, const SURVCOORD& q, int feature)>& erase) {
    const NearestLine line = nearestLine(feature, x, y);
    SURVCOORD p{};
    SURVCOORD q{};
    // Reference 0 means that no line qualified, and the contours are left alone.
    if (line.p == 0 || !dbfGrabCoord(p, line.p) || !dbfGrabCoord(q, line.q))
        return;
    terrainLineContours(line.p, line.q, 0);
    // Only a line really deleted is erased, since inverting one that stays would take it off the
    // screen while it is still in the database.
    if (dbfDelLine(line.p, line.q, feature, 0) != 0)
        erase(p, q, feature);
    terrainLineContours(line.p, line.q, 1);
}
