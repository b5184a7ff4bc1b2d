#pragma once
// Which lines of a point the full line pass and its DXF twin draw: those of
// a point whose surface shows its lines and that passes the filter, each line
// once. A line goes from its owner, or from the point at its other end when
// the owner lies outside the plot window and so is not visited.

#include <cmath>

#include "core/geometry_numeric.h"
#include "core/geometry_records.h"
#include "database/points/site_display.h"
#include "site_lines.h"
#include "site_point_walk.h"

// Beyond an edge by more than the edge's tolerance: a point the walk still
// visits is not outside, or its line would be drawn twice.
inline bool SiteOutside(const SURVCOORD& p, const RRect& window) {
    const auto tol = [](double edge) { return coreTolerance(edge); };
    return p.y > window.maxY + tol(window.maxY) || p.y < window.minY - tol(window.minY) ||
           p.x < window.minX - tol(window.minX) || p.x > window.maxX + tol(window.maxX);
}

// draw(far, feature, owner) for each line to draw from point; owner is the
// point whose name chooses a name layer. grab reads a point as dbfGrabCoord
// does.
template <class Grab, class Draw>
void SiteChooseLinesWith(const SURVCOORD& point, unsigned ref, const RRect& window, Grab grab, Draw draw) {
    if (!dbfShowLine(point.surface) || !SiteShowsPoint(point))
        return;
    SiteVisitLinesWith(point, ref, grab, [&](const SURVCOORD& far, bool feature, bool owned) {
        if (!SiteShowsPoint(far))
            return;
        if (owned)
            draw(far, feature, point);
        else if (SiteOutside(far, window))
            draw(far, feature, far);
    });
}

template <class Draw>
void SiteChooseLines(const SURVCOORD& point, unsigned ref, const RRect& window, Draw draw) {
    SiteChooseLinesWith(point, ref, window, dbfGrabCoord, draw);
}
