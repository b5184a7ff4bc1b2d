// A section line on a curve's circular arc: where it meets the arc, the
// chainage there and the line's skew.

#include <cmath>

#include "core/geometry_intersections.h"
#include "database/points/database_utilities.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/plan_geometry.h"
#include "horizontal/section_arc.h"

using namespace plan;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kHalfPi = kPi / 2.0;

}  // namespace

double SectionArcChainage(const HorCurveRec& pi, const PlanPoint& at) {
    const double toPoint = Bearing(Centre(pi), at);
    const double toBC = Bearing(Centre(pi), Bc(pi));
    const double larger = std::fmax(toPoint, toBC);
    const double smaller = std::fmin(toPoint, toBC);
    // Bearings on either side of north need the wrapped form: 350 and 10 degrees give 360 - 350 +
    // 10 = 20, where plain subtraction would give 340.
    double angle =
        larger >= 3.0 * kHalfPi && smaller <= kHalfPi ? 2.0 * kPi - larger + smaller : larger - smaller;
    if (roadExceeds(angle, pi.deflection))
        angle = 2.0 * kPi - angle;
    return pi.radius * angle + pi.bcChainage;
}

double SectionArcSkew(const HorCurveRec& pi, const PlanPoint& at, const PlanPoint& b, const PlanPoint& c) {
    double square = Bearing(Centre(pi), at);
    // On a right-hand curve the centre lies to the right, so the right-hand square points from the
    // arc to the centre, the reverse of the bearing just taken.
    if (pi.turn > 0)
        square += kPi;
    double skew = dbfAngleSubtract(Bearing(b, c), square);
    // Half turns are dropped because the line's direction does not matter: 170 degrees becomes
    // -10.
    while (roadExceeds(skew, kHalfPi))
        skew -= kPi;
    while (roadExceeds(-skew, kHalfPi))
        skew += kPi;
    return skew;
}

int CHorAlignment::IntersectSectionWithArc(const PNT_3D_record& start, const PNT_3D_record& end, int e,
                                           PNT_2D_record& crossing) {
    const HorCurveRec& pi = m_rows[static_cast<std::size_t>(e)];
    constexpr double kDegrees = 180.0 / kPi;
    auto degrees = [&](double radians) {
        // fmod keeps the sign, so -90 stays negative until 360 is added to make 270.
        const double d = std::fmod(radians * kDegrees, 360.0);
        return d < 0.0 ? d + 360.0 : d;
    };
    // Records take x as the PI array's X: a bearing is then an angle from +x
    // towards +y.
    ARC_2D_record arc{{pi.centreX, pi.centreY}, std::fabs(pi.radius), 0.0, 0.0};
    // Angles must grow from start to end. A right-hand curve from bearing 0 to 30 gives 270 to
    // 300. A left-hand one from 30 to 0 is taken from EC to BC, giving 90 to 120.
    if (pi.turn > 0) {
        arc.startAngle = degrees(pi.backBearing - kHalfPi);
        arc.endAngle = degrees(pi.forwardBearing - kHalfPi);
    } else {
        arc.startAngle = degrees(pi.forwardBearing + kHalfPi);
        arc.endAngle = degrees(pi.backBearing + kHalfPi);
    }
    const LINE_2D_record segment{{start.x, start.y}, {end.x, end.y}};
    PNT_2D_record first{};
    PNT_2D_record second{};
    int count = 0;
    tg_intarcline_ls(&arc, &segment, &first, &second, &count);
    // The caller's crossing is left untouched on a miss.
    if (count < 1)
        return 0;
    crossing = first;
    if (count > 1) {
        // Of two hits the one nearer the segment's start is taken, or nearer its end when the
        // radius is negative; a tie goes to the second.
        const PNT_2D_record& reference = pi.radius < 0.0 ? segment.end : segment.start;
        const double toFirst = std::hypot(first.x - reference.x, first.y - reference.y);
        const double toSecond = std::hypot(second.x - reference.x, second.y - reference.y);
        if (!(toFirst < toSecond))
            crossing = second;
    }
    return 1;
}
