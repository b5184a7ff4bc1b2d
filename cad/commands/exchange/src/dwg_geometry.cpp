/*
 * Small vector and plane helpers for the DWG conversions; they keep no state.
 */
#include "cad/exchange/dwg_geometry.h"
#include "core/geometry_numeric.h"

#include <cmath>

OdGeMatrix3d dwgArbitraryAxis(const OdGeVector3d& n) {
    const OdGeVector3d wy{0, 1, 0}, wz{0, 0, 1};
    // Near the Z axis the product with Z would almost vanish, so Y is used instead. A normal of
    // (0, 0, -1) gives the X axis (-1, 0, 0).
    const OdGeVector3d ax =
        (std::fabs(n.x) < 1.0 / 64 && std::fabs(n.y) < 1.0 / 64) ? wy.crossProduct(n) : wz.crossProduct(n);
    const OdGeVector3d ay = n.crossProduct(ax);
    OdGeMatrix3d m;
    const OdGeVector3d axes[3] = {ax, ay, n};
    for (int r = 0; r < 3; ++r) {
        m.entry[r][0] = axes[r].x;
        m.entry[r][1] = axes[r].y;
        m.entry[r][2] = axes[r].z;
        m.entry[r][3] = 0;
    }
    return m;
}

// Length does not matter, so (0, 0, 5) passes, but the slightest tilt fails.
bool dwgIsWorldZ(OdGeVector3d v) {
    v = v.normal();
    return v.x == 0 && v.y == 0 && v.z == 1;
}

// Under a downward normal (3, 4, 5) becomes (-3, 4, 5).
OdGePoint3d dwgUpwardPoint(const OdGeVector3d& normal, const OdGePoint3d& p) {
    return normal.z < 0 ? OdGePoint3d{-p.x, p.y, p.z} : p;
}

bool dwgVectorBetween(OdGeVector2d a, OdGeVector2d b, OdGeVector2d c) {
    if (a.isEqualTo(b) || a.isEqualTo(c))
        return true;
    // Must follow the test above: if b and c are opposite, a equal to c is also -b and still
    // counts as between.
    if (a.isEqualTo(-b) || a.isEqualTo(-c))
        return false;
    a = a.normal();
    b = b.normal();
    c = c.normal();
    const double bc = b.angleTo(c);
    // Inside, the two part angles add up to the whole: for 0 and 90 degrees, 30 gives 30 + 60,
    // while 120 gives 120 + 30.
    return std::fabs(a.angleTo(b) + a.angleTo(c) - bc) <= coreTolerance(bc);
}

tDwgHomogeneous dwgCrossProduct(const OdGeVector3d& a, const OdGeVector3d& b) {
    const OdGeVector3d c = a.crossProduct(b);
    return {c.x, c.y, c.z, 1.0};
}

OdGePoint3d dwgPointAtElevation(const OdGePoint2d& p, double elevation) {
    return {p.x, p.y, elevation};
}

OdGePoint2d dwgProjectPoint(const OdGePoint3d& p, const OdGeMatrix3d& m) {
    return {p.x * m.entry[0][0] + p.y * m.entry[0][1] + p.z * m.entry[0][2],
            p.x * m.entry[1][0] + p.y * m.entry[1][1] + p.z * m.entry[1][2]};
}

// Angle in radians, anticlockwise: (2, 0) about (1, 0) by a quarter turn gives (1, 1).
OdGePoint2d dwgRotatePoint(double x, double y, double cx, double cy, double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    return {cx + c * (x - cx) - s * (y - cy), cy + s * (x - cx) + c * (y - cy)};
}

double dwgDot(double x1, double y1, double x2, double y2) {
    return x1 * x2 + y1 * y2;
}
