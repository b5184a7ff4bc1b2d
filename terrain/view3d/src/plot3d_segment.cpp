// The 3D plot's segments drawn without hidden-line removal.

#include <cmath>

#include "core/geometry_numeric.h"
#include "plot3d.h"
#include "terrain_families.h"

namespace {

// Routes a plain segment to the plot's joiner, or to the marked buffer when its end node is
// marked. The end it records lets the next marked segment tell whether it continues the same run.
bool AtZero(double height) {
    return std::fabs(height) <= 1e-12;
}

bool Differs(double a, double b) {
    return std::fabs(a - b) > coreTolerance(a);
}

}  // namespace

void plot3DSegment(Plot3D& plot, const Plot3DNode& from, const Plot3DNode& to, int pen) {
    const bool fromZero = AtZero(from.height), toZero = AtZero(to.height);
    if (plot.type == kPlot3DTopo && (fromZero || toZero))
        return;
    if (to.marked) {
        // A marked run goes on from where the last marked segment ended.
        const bool joined = plot.hasLastEnd && plot.lastMarked && !Differs(plot.lastEnd.x, from.at.x) &&
                            !Differs(plot.lastEnd.y, from.at.y);
        // A draw entry starts at the entry before it, so without this move a new run would be tied
        // to the previous one by a stray line.
        if (!joined)
            plot3DAddMarked(plot, from.at, kPlot3DMoveTo);
        plot3DAddMarked(plot, to.at, kPlot3DDrawTo);
    } else {
        plot3DJoinLine(plot, plot.joiner, from.at, to.at,
                       fromZero && toZero ? plot.settings.pens[kPlot3DBasePen] : pen);
    }
    plot.hasLastEnd = true;
    plot.lastEnd = to.at;
    plot.lastMarked = to.marked;
}
