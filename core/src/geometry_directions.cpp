#include "core/geometry_directions.h"

#include <cmath>

#include "core/geometry_numeric.h"
#include "geometry_tolerance.h"

using namespace geom;

namespace {

// Quadrant of an angle already brought into one turn; each boundary belongs to
// the quadrant it ends.
int quadrantOfReduced(double angle, double right, double half, double threeRight) {
    if (angle >= -kTolerance && atMost(angle, right)) {
        return 1;
    }
    if (atMost(angle, half)) {
        return 2;
    }
    if (atMost(angle, threeRight)) {
        return 3;
    }
    return 4;
}

}  // namespace

double tg_tanhalfangle(const double* tangent) {
    const double t = *tangent;
    if (isZero(t)) {
        return 0.0;
    }
    // (√(t² + 1) − 1)/t, written so that it neither cancels for small t nor
    // overflows for large t.
    return t / (std::hypot(t, 1.0) + 1.0);
}

double tg_angleparmtan(unsigned char unit, double parameter) {
    const bool radians = unit == 1;
    const double rightAngle = radians ? kHalfPi : 90.0;
    double p = parameter;
    if (p <= kTolerance) {
        return 0.0;
    }
    for (int k = 1; k <= 3; ++k) {
        if (coreNear(p, k)) {
            return k * rightAngle;
        }
    }
    if (p >= 4.0 * 1e6) {
        p = std::fmod(p, 4.0);
    }
    while (p >= 4.0 - coreTolerance(4.0)) {
        p -= 4.0;
    }
    const double whole = std::trunc(p);
    const double fraction = p - whole;
    if (isZero(fraction)) {
        return whole * rightAngle;
    }
    const double halfTurns = 2.0 * std::atan(fraction);
    return whole * rightAngle + (radians ? halfTurns : halfTurns * kRadToDeg);
}

double tg_arcangle(unsigned char unit, const PNT_2D_record* from, const PNT_2D_record* to) {
    const double dx = to->x - from->x;
    const double dy = to->y - from->y;
    if (isZero(dx) && isZero(dy)) {
        return 0.0;
    }
    const PNT_2D_record vector{dx, dy};
    // The tangent of each quadrant is formed only where its divisor is clear of zero.
    double parameter = 0.0;
    double tangent = 0.0;
    switch (tg_quadrant_pnt(&vector)) {
        case 1:
            parameter = 1.0;
            if (dx > kTolerance) {
                tangent = dy / dx;
                parameter = tg_tanhalfangle(&tangent);
            }
            break;
        case 2:
            parameter = 2.0;
            if (dy > kTolerance) {
                tangent = -dx / dy;
                parameter = 1.0 + tg_tanhalfangle(&tangent);
            }
            break;
        case 3:
            parameter = 3.0;
            if (dx < -kTolerance) {
                tangent = dy / dx;
                parameter = 2.0 + tg_tanhalfangle(&tangent);
            }
            break;
        default:
            tangent = -dx / dy;
            parameter = 3.0 + tg_tanhalfangle(&tangent);
            break;
    }
    switch (unit) {
        case 0:
            return parameter;
        case 1:
            return tg_angleparmtan(0, parameter);
        case 2:
            return tg_angleparmtan(1, parameter);
        default:
            return 0.0;
    }
}

double angle_pnts(const PNT_2D_record& from, const PNT_2D_record& to) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    if (isZero(dx)) {
        if (isZero(dy)) {
            return 0.0;
        }
        return dy > kTolerance ? kHalfPi : kThreeHalfPi;
    }
    if (isZero(dy)) {
        return dx > kTolerance ? 0.0 : kPi;
    }
    const double a = std::atan(std::fabs(dy / dx));
    if (dx > kTolerance) {
        return dy > kTolerance ? a : kTwoPi - a;
    }
    return dy > kTolerance ? kPi - a : kPi + a;
}

int tg_quadrant_pnt(const PNT_2D_record* vector) {
    const bool xNotNegative = vector->x >= -kTolerance;
    const bool yNotNegative = vector->y >= -kTolerance;
    if (yNotNegative) {
        return xNotNegative ? 1 : 2;
    }
    return xNotNegative ? 4 : 3;
}

int tg_quadrant_deg(double degrees) {
    return quadrantOfReduced(reduceToTurn(degrees, 360.0), 90.0, 180.0, 270.0);
}

int tg_quadrant_rad(double radians) {
    return quadrantOfReduced(reduceToTurn(radians, kTwoPi), kHalfPi, kRoundedPi, kThreeHalfPi);
}

int tg_quadrant(unsigned char kind, double value, const PNT_2D_record* point) {
    switch (kind) {
        case 0:
            return tg_quadrant_pnt(point);
        case 1:
            return quadrantOfReduced(reduceToTurn(value, 4.0), 1.0, 2.0, 3.0);
        case 2:
            return tg_quadrant_deg(value);
        default:
            return tg_quadrant_rad(value);
    }
}

void tg_pntangledist(unsigned char unit, const PNT_2D_record* base, double distance, double direction,
                     PNT_2D_record* result) {
    PNT_2D_record offset{};
    if (unit == 2) {
        // The cosine and sine of 2·arctan f without trigonometric functions,
        // turned by whole right angles.
        const double parameter = reduceToTurn(direction, 4.0);
        const int rightAngles = static_cast<int>(std::trunc(parameter));
        const double f = parameter - rightAngles;
        const double d = std::fabs(distance);
        const double c = d * (1.0 - f * f) / (1.0 + f * f);
        const double s = d * 2.0 * f / (1.0 + f * f);
        const PNT_2D_record turned[4] = {{c, s}, {-s, c}, {-c, -s}, {s, -c}};
        offset = turned[rightAngles & 3];
    } else {
        // Each quadrant from its own angle, so that the axis directions come
        // out clean.
        const double theta = reduceToTurn(unit == 0 ? direction * kDegToRad : direction, kTwoPi);
        const double d = distance;
        if (greaterThan(theta, kThreeHalfPi)) {
            const double a = theta - kThreeHalfPi;
            offset = {d * std::sin(a), -d * std::cos(a)};
        } else if (greaterThan(theta, kRoundedPi)) {
            const double a = theta - kPi;
            offset = {-d * std::cos(a), -d * std::sin(a)};
        } else if (greaterThan(theta, kHalfPi)) {
            const double a = theta - kHalfPi;
            offset = {-d * std::sin(a), d * std::cos(a)};
        } else {
            offset = {d * std::cos(theta), d * std::sin(theta)};
        }
    }
    result->x = base->x + offset.x;
    result->y = base->y + offset.y;
    tg_set_zeropnt_2d(result);
}
