#include "database/points/site_geometry.h"

#include <cmath>

#include "core/geometry_lines.h"
#include "core/geometry_numeric.h"

double dbfPolyArea(const CArray<PNT_2D_record>& poly, int& sign) {
    if (poly.GetSize() < 3) {
        sign = 0;
        return 0.0;
    }
    double sum = 0.0;
    for (INT_PTR i = 1; i < poly.GetSize(); ++i)
        sum += poly[i].x * poly[i - 1].y - poly[i].y * poly[i - 1].x;
    sign = sum >= -1e-12 ? 1 : -1;
    return std::fabs(sum / 2.0);
}

double dbfDistToLine(const PNT_2D_record& a, const PNT_2D_record& b, const PNT_2D_record& p,
                     PNT_2D_record& foot, double& side, double& t) {
    if (tg_samepnt(&a, &b)) {
        foot = a;
        side = 0.0;
        t = 0.0;
        return tg_distance(&a, &p);
    }
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    t = ((p.y - a.y) * dy + (p.x - a.x) * dx) / lengthSquared;
    foot = PNT_2D_record{a.x + t * dx, a.y + t * dy};
    side = ((a.y - p.y) * dx - (a.x - p.x) * dy) / lengthSquared;
    return std::sqrt(lengthSquared) * std::fabs(side);
}

double dbfInterpolateEle(double start, double end, double length, double distance) {
    if (std::fabs(length) <= 1e-12)
        return start;
    return start + (end - start) * distance / length;
}
