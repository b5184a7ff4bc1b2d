// The grid's geometry: every corner and node is worked out in the grid's own
// frame, turned about the first corner by the grid's angle.

#include <cmath>

#include "point_grid_state.h"
#include "terrain/point_grids.h"

PNT_2D_record terrainGridRotate(PNT_2D_record centre, double angle, PNT_2D_record p) {
    const double u = p.x - centre.x;
    const double v = p.y - centre.y;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {centre.x + u * c - v * s, centre.y + u * s + v * c};
}

void terrainGridCorners(PNT_2D_record c1, PNT_2D_record c2, PNT_2D_record& a, PNT_2D_record& b,
                        PNT_2D_record& c2Out) {
    // In the grid's frame the rectangle is axis-parallel: R is c2 there.
    const double angle = terrainPointGridSettings().angle * M_PI / 180;
    const PNT_2D_record r = terrainGridRotate(c1, angle, c2);
    a = terrainGridRotate(c1, -angle, {r.x, c1.y});
    b = terrainGridRotate(c1, -angle, {c1.x, r.y});
    c2Out = terrainGridRotate(c1, -angle, r);
}

double terrainDebugGridHeight(double n, double left, double top, double x, double y) {
    const double g = (x - (left + n / 2)) * 3 / n;
    const double f = (y - (top - n / 2)) * 3 / n;
    return 2 * std::cos(g * g + f * f);
}
