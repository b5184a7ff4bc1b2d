// The 3D plot's hidden lines: a floating horizon per family, the highest
// height drawn so far in each of the plot window's 500 columns. A segment is
// walked column by column; what falls below the horizon left by the lines
// drawn before it is not drawn.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/geometry_numeric.h"
#include "core/numeric_functions.h"
#include "plot3d.h"
#include "terrain_families.h"

namespace {

// Far enough outside the window for any point of the model box; a column
// number beyond it (a point that projects to no number) is held there.
constexpr double kFarColumn = 100 * kPlot3DColumns;

struct HorizonPoint {
    Plot3DPoint at;
    bool visible = false;
};

// The point of height y in column k, tested against the horizon: visible
// when it reaches it, which it then raises; otherwise lifted onto it. A
// point outside the window is tested against the nearest column.
HorizonPoint Tested(Plot3D& plot, int horizon, int k, double y) {
    double& h = plot.horizons[horizon][std::clamp(k, 1, kPlot3DColumns)];
    const HorizonPoint point{{0.75 * plot.size + k * plot.columnWidth, y}, false};
    const double rounded = coreDoubleRound(y, 4);
    if (rounded >= h - coreTolerance(h)) {
        h = rounded;
        return {point.at, true};
    }
    return {{point.at.x, h}, false};
}

bool AtZero(double height) {
    return std::fabs(height) <= 1e-12;
}

void Piece(Plot3D& plot, const HorizonPoint& from, const HorizonPoint& to, bool marked, int pen) {
    if (marked) {
        plot3DAddMarked(plot, from.at, kPlot3DMoveTo);
        plot3DAddMarked(plot, to.at, kPlot3DDrawTo);
    } else {
        plot3DJoinLine(plot, plot.joiner, from.at, to.at, pen);
    }
}

}  // namespace

int plot3DColumn(const Plot3D& plot, double X) {
    double column = std::floor((X - 0.75 * plot.size) / plot.columnWidth) + 1;
    if (!(column >= -kFarColumn))
        column = -kFarColumn;
    return static_cast<int>(std::min(column, kFarColumn));
}

void plot3DSegmentHidden(Plot3D& plot, const Plot3DNode& from, const Plot3DNode& to, int pen, int horizon) {
    const bool fromZero = AtZero(from.height), toZero = AtZero(to.height);
    if (plot.type == kPlot3DTopo && (fromZero || toZero))
        return;
    if (fromZero && toZero)
        pen = plot.settings.pens[kPlot3DBasePen];
    const double y1 = from.at.y, y2 = to.at.y;
    const int l = plot3DColumn(plot, from.at.x), h = plot3DColumn(plot, to.at.x);
    const int m = std::abs(h - l);
    HorizonPoint previous = Tested(plot, horizon, l, y1);
    if (m == 0) {
        // Both ends in one column: the end is tested there after the start.
        const HorizonPoint end = Tested(plot, horizon, l, y2);
        if (previous.visible || end.visible)
            Piece(plot, previous, end, to.marked, pen);
        return;
    }
    const int step = h > l ? 1 : -1;
    for (int i = 1; i <= m; ++i) {
        const HorizonPoint point = Tested(plot, horizon, l + step * i, y1 - i * (y1 - y2) / m);
        if (point.visible || previous.visible)
            Piece(plot, previous, point, to.marked, pen);
        // A piece seen again after hidden columns starts on the horizon of
        // the column before, never back where the line was last drawn.
        previous = point;
    }
}
