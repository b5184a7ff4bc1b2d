// The 3D plot's joiner and marked-node buffer.

#include "plot3d_joiner.h"

#include <cmath>

#include "core/numeric_functions.h"
#include "plot3d.h"
#include "terrain_families.h"

namespace {

// Joins short pieces into longer lines and holds marked runs back until a flush. A piece either
// stretches the joiner's pending line or pushes it out through plot3DAddLine, so the last line is
// drawn only once plot3DEndLine is called. Marked entries gather in the plot's buffer and pass
// through a separate joiner when it is flushed.
constexpr double kLevelClass = 10000;
constexpr double kClassWidth = 0.2;

bool SameRounded(double a, double b) {
    return plot3DSame(coreDoubleRound(a, 4), coreDoubleRound(b, 4));
}

}  // namespace

double plot3DDirectionClass(Plot3DPoint from, Plot3DPoint to) {
    if (std::fabs(from.y - to.y) <= 1e-12)
        return kLevelClass;
    // From (0, 0) to (1, 2) the ratio is 0.5, which gives class 0.4. Drawn backwards, both
    // differences change sign and the class stays the same.
    return std::floor(((from.x - to.x) / (from.y - to.y)) / kClassWidth) * kClassWidth;
}

void plot3DJoinLine(Plot3D& plot, Plot3DJoiner& joiner, Plot3DPoint from, Plot3DPoint to, int pen) {
    const double direction = plot3DDirectionClass(from, to);
    const bool connected =
        joiner.pen > 0 && SameRounded(from.x, joiner.end.x) && SameRounded(from.y, joiner.end.y);
    if (connected && pen == joiner.pen && plot3DSame(direction, joiner.direction)) {
        joiner.end = to;
        return;
    }
    plot3DEndLine(plot, joiner);
    joiner = {pen, direction, from, to};
}

void plot3DEndLine(Plot3D& plot, Plot3DJoiner& joiner) {
    if (joiner.pen > 0)
        plot3DAddLine(plot, joiner.start, joiner.end, joiner.pen);
    joiner.pen = 0;
}

void plot3DAddMarked(Plot3D& plot, Plot3DPoint at, int code) {
    Plot3DMarkedBuffer& buffer = plot.marked;
    if (buffer.entries.size() >= static_cast<std::size_t>(kPlot3DMarkedCapacity)) {
        // Copied before the flush, which clears the entries; the draw entry added below needs a
        // point to start from.
        const Plot3DPoint last = buffer.entries.back().at;
        plot3DFlushMarked(plot);
        buffer.entries.push_back({last, kPlot3DMoveTo});
    }
    buffer.entries.push_back({at, code});
    buffer.hasData = true;
}

void plot3DFlushMarked(Plot3D& plot) {
    Plot3DMarkedBuffer& buffer = plot.marked;
    Plot3DJoiner own;
    const int pen = plot.settings.pens[kPlot3DDesignPen];
    for (std::size_t i = 1; i < buffer.entries.size(); ++i)
        if (buffer.entries[i].code == kPlot3DDrawTo)
            plot3DJoinLine(plot, own, buffer.entries[i - 1].at, buffer.entries[i].at, pen);
    plot3DEndLine(plot, own);
    buffer.entries.clear();
    buffer.hasData = false;
}
