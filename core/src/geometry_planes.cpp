/*
 * Builds plane equations a*x + b*y + c*z + d = 0 from three points, scales them to unit normals
 * and compares their directions. tg_angletwoplanes chains the steps on copies: it normalises both
 * planes, settles parallel ones first, then takes the angle from the dot product of the normals.
 */
#include "core/geometry_planes.h"

#include <algorithm>
#include <cmath>

#include "geometry_tolerance.h"

using namespace geom;

namespace {

bool samePoint3d(const PNT_3D_record& p, const PNT_3D_record& q) {
    return isZero(p.x - q.x) && isZero(p.y - q.y) && isZero(p.z - q.z);
}

}  // namespace

int tg_planeeq_3p(const PNT_3D_record& first, const PNT_3D_record& second, const PNT_3D_record& third,
                  PLANEEQ_record& plane) {
    if (samePoint3d(first, second) || samePoint3d(third, first) || samePoint3d(third, second)) {
        return 24;
    }
    const double ux = second.x - first.x;
    const double uy = second.y - first.y;
    const double uz = second.z - first.z;
    const double vx = third.x - first.x;
    const double vy = third.y - first.y;
    const double vz = third.z - first.z;
    // The normal is the cross product u x v. Points (0,0,2), (1,0,2), (0,1,2) give (0,0,1) and d =
    // -2, the plane z = 2.
    plane.a = uy * vz - uz * vy;
    plane.b = uz * vx - vz * ux;
    plane.c = ux * vy - uy * vx;
    plane.d = -(plane.a * second.x + plane.b * second.y + plane.c * second.z);
    // Collinear points leave a zero normal. The plane has already been overwritten when 25 is
    // returned.
    return isZero(plane.a) && isZero(plane.b) && isZero(plane.c) ? 25 : 0;
}

int tg_normalizeplane(PLANEEQ_record& plane) {
    const double lengthSquared = plane.a * plane.a + plane.b * plane.b + plane.c * plane.c;
    if (lengthSquared <= kTolerance) {
        return 25;
    }
    if (coreNear(lengthSquared, 1.0)) {
        return 0;
    }
    const double scale = 1.0 / std::sqrt(lengthSquared);
    // d is scaled along with the normal, or the plane would shift.
    plane.a *= scale;
    plane.b *= scale;
    plane.c *= scale;
    plane.d *= scale;
    return 0;
}

int tg_parallelplanes(const PLANEEQ_record& first, const PLANEEQ_record& second) {
    const double n1[3] = {first.a, first.b, first.c};
    const double n2[3] = {second.a, second.b, second.c};
    if (!isZero(n2[0]) && !isZero(n2[1]) && !isZero(n2[2])) {
        // Opposite normals also count as parallel, since their ratios share one negative value.
        const double ratioA = n1[0] / n2[0];
        return coreNear(ratioA, n1[1] / n2[1]) && coreNear(ratioA, n1[2] / n2[2]) ? 1 : 0;
    }
    // The zero patterns must match; pairs zero in both drop out.
    int zeroPair = -1;
    int pairsLeft = 0;
    for (int i = 0; i < 3; ++i) {
        if (isZero(n1[i]) != isZero(n2[i])) {
            return 0;
        }
        if (isZero(n1[i])) {
            zeroPair = i;
        } else {
            ++pairsLeft;
        }
    }
    // With a single pair left, both normals run along the same axis.
    if (pairsLeft < 2) {
        return 1;
    }
    auto ratio = [&](int i) { return n1[i] / n2[i]; };
    switch (zeroPair) {
        case 0:
            return coreNear(ratio(1), ratio(2)) ? 1 : 0;
        case 1:
            return coreNear(ratio(0), ratio(2)) ? 1 : 0;
        // Only zeroPair 2 arrives here; without a zero pair the first branch would have returned.
        default:
            return coreNear(ratio(1), ratio(0)) ? 1 : 0;
    }
}

// Unit 0 gives degrees, 2 the cosine and any other value radians. The absolute cosine keeps the
// angle between 0 and 90 degrees. A plane without a usable normal yields 0.0 in every unit.
double tg_angletwoplanes(unsigned char unit, const PLANEEQ_record& first, const PLANEEQ_record& second) {
    PLANEEQ_record p = first;
    PLANEEQ_record q = second;
    if (tg_normalizeplane(p) != 0 || tg_normalizeplane(q) != 0) {
        return 0.0;
    }
    if (tg_parallelplanes(p, q)) {
        return unit == 2 ? 1.0 : 0.0;
    }
    // Rounding can lift the cosine of nearly parallel unit normals above 1.
    const double cosine = std::min(1.0, std::fabs(p.a * q.a + p.b * q.b + p.c * q.c));
    const bool rightAngle = cosine <= kTolerance;
    switch (unit) {
        case 0:
            return rightAngle ? 90.0 : std::acos(cosine) * kRadToDeg;
        case 2:
            return rightAngle ? 0.0 : cosine;
        default:
            return rightAngle ? kHalfPi : std::acos(cosine);
    }
}
