#include "break_lines_crossings.h"

#include <vector>

#include "break_lines_geometry.h"
#include "break_lines_kind.h"
#include "break_lines_walk.h"
#include "core/defaults.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/site_primitives.h"
#include "database/points/surfaces.h"

namespace {

struct RemovedLine {
    unsigned owner;
    unsigned other;
    int feature;
};

PNT_2D_record plan(const SURVCOORD& rec) {
    return {rec.x, rec.y};
}

// The user kept the feature line: the new line goes and the lines crossed
// so far come back, each to the end that owned it, so the site is as it was.
void undoCrossing(unsigned start, unsigned end, const std::vector<RemovedLine>& removed) {
    dbfDelLine(start, end, 0, 1);
    for (auto line = removed.rbegin(); line != removed.rend(); ++line)
        dbfAddLine(line->owner, line->other, line->feature, 0);
    // The new line was drawn as stored and the others erased: only a redraw
    // shows the lines as they now are.
    dbfRefresh();
}

}  // namespace

int terrainRemoveCrossingLines(unsigned start, unsigned end, int ask, const CrossingLineCalls& calls) {
    SURVCOORD a{};
    SURVCOORD b{};
    if (!dbfGrabCoord(a, start) || !dbfGrabCoord(b, end))
        return 1;
    const bool mayAsk = ask == 1 && coreGetDefaultInt("Terrain", "FeatPrompt", 1) == 1;
    // Lines join points of one bare surface: a point's mark for every surface
    // must not bring another surface's lines into the scan.
    const unsigned short surface = dbfStripSurfFlags(a.surface, nullptr);
    RRect window;
    dbfGetViewRectEx(window, surface);
    std::vector<RemovedLine> removed;
    bool refused = false;
    terrainWalkPoints(window, [&](unsigned ref, const SURVCOORD& p) {
        if (ref == start || ref == end || !dbfCheckSurface(dbfStripSurfFlags(p.surface, nullptr), surface))
            return true;
        for (int slot = 0; slot < kOwnLines; ++slot) {
            const unsigned other = p.lines[slot];
            SURVCOORD q{};
            if (other == 0 || other == start || other == end || !dbfGrabCoord(q, other))
                continue;
            if (!terrainSegmentsCross(plan(a), plan(b), plan(p), plan(q)))
                continue;
            const int feature = (p.features >> slot) & 1;
            if (mayAsk && feature != 0 && calls.keepFeatureLine()) {
                refused = true;
                return false;
            }
            calls.lineRemoved(p, q, feature);
            terrainLineContours(ref, other, 0);
            dbfDelLine(ref, other, 0, 1);
            terrainLineContours(ref, other, 1);
            removed.push_back({ref, other, feature});
        }
        return true;
    });
    if (refused) {
        undoCrossing(start, end, removed);
        return 0;
    }
    return 1;
}
