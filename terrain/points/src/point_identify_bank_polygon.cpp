/*
 * Collects clicked vertices into a polygon and decides when a click closes it. It does no drawing.
 */
#include "point_identify_bank_polygon.h"

#include <algorithm>
#include <cmath>

#include "core/geometry_numeric.h"
#include "database/points/site_display.h"
#include "point_identify_state.h"
#include "terrain_families.h"

namespace {

// Measured on the current view, so zooming in shrinks it: a snap of 2 in a view of 200 by 100
// gives 2 * 100 / 100 = 2.
double SnapDistance() {
    RRect view;
    dbfGetViewRect(view);
    return terrainFamilies().point.polySnap * std::min(view.SizeX(), view.SizeY()) / 100;
}

bool NearFirst(const BankPolygon& p, const PNT_2D_record& v) {
    const double snap = SnapDistance();
    const PNT_2D_record& first = p.vertices[0];
    return std::hypot(v.x - first.x, v.y - first.y) <= snap + coreTolerance(snap);
}

}  // namespace

void terrainBankPolygonRestart(BankPolygon& p) {
    p.vertices.RemoveAll();
    p.state = 1;
    p.segments = 0;
    p.closed = false;
}

// Segments stay one behind the vertices. Clicks A, B, C and one near A leave A, B, C, A with 3
// segments.
bool terrainBankPolygonAdd(BankPolygon& p, const PNT_2D_record& v) {
    if (p.state == 1) {
        p.state = 2;
        p.segments = 0;
    } else {
        ++p.segments;
    }
    p.bandStart = v;
    p.vertices.Add(v);
    const INT_PTR last = p.vertices.GetUpperBound();
    // The first vertex is not tested, as it would match itself.
    if (last >= 1 && NearFirst(p, v)) {
        p.vertices[last] = p.vertices[0];
        p.closed = true;
        return true;
    }
    return false;
}
