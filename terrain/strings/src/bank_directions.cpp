/*
 * Works out bearings at a string vertex for finding bisectors and recognising vertices that make
 * no corner. Both build on stringsBearing and on the foot and side that dbfDistToLine returns.
 */
#include "bank_directions.h"

#include <cmath>
#include <numbers>

#include "core/geometry_numeric.h"
#include "core/numeric_functions.h"
#include "core/survey_functions.h"
#include "database/points/site_geometry.h"

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kReach = 100;

// With x north, the cosine goes to x: bearing pi/2 from (0, 0) over 100 gives (0, 100).
PNT_2D_record along(const PNT_2D_record& from, double direction, double distance) {
    return {from.x + distance * std::cos(direction), from.y + distance * std::sin(direction)};
}

}  // namespace

double stringsBearing(const PNT_2D_record& from, const PNT_2D_record& to) {
    // Survey joins take east first, then north.
    return coreSurvDirection(from.y, from.x, to.y, to.x);
}

double stringsNormalDirection(double direction) {
    // The remainder keeps its sign, so -pi/2 stays negative and becomes 3pi/2 below.
    direction = std::fmod(direction, kTurn);
    if (direction < 0)
        direction += kTurn;
    // A tiny negative angle plus a turn can round to the full turn itself; this brings it back to
    // 0.
    return direction >= kTurn - coreTolerance(kTurn) ? direction - kTurn : direction;
}

bool stringsIsOpposite(double a, double b) {
    // The difference is not reduced by whole turns, so both directions must come from the same
    // turn.
    const double degrees = coreDoubleRound(std::fabs(a - b) * 180.0 / std::numbers::pi, 3);
    return coreNear(degrees, 180.0);
}

double stringsBisector(const PNT_2D_record& point, double a, double b, bool sideFlag) {
    // Equal reach on both arms puts the midpoint on the bisector: bearings 0 and pi/2 from the
    // origin give (50, 50), bearing pi/4.
    const PNT_2D_record atA = along(point, a, kReach);
    const PNT_2D_record atB = along(point, b, kReach);
    const PNT_2D_record middle = {(atA.x + atB.x) / 2, (atA.y + atB.y) / 2};
    double direction = stringsBearing(point, middle);
    PNT_2D_record foot{};
    double side = 0, t = 0;
    dbfDistToLine(atB, atA, point, foot, side, t);
    // A point on the line counts as not left, so it is turned when sideFlag is false.
    if (sideFlag == (side < -1e-12))
        direction = stringsNormalDirection(direction + std::numbers::pi);
    return direction;
}

bool stringsIsStraightVertex(const PNT_2D_record& first, const PNT_2D_record& middle, const PNT_2D_record& third) {
    const auto coincide = [](const PNT_2D_record& p, const PNT_2D_record& q) {
        return coreNear(p.x, q.x) && coreNear(p.y, q.y);
    };
    // Tested first, so the line and bearings below have distinct points to work with.
    if (coincide(first, middle) || coincide(middle, third) || coincide(first, third))
        return true;
    PNT_2D_record foot{};
    double side = 0, t = 0;
    dbfDistToLine(first, third, middle, foot, side, t);
    // The position t runs from 0 at first to 1 at third; outside that range the string doubles
    // back.
    if (t < -1e-12 || t > 1 + 1e-12)
        return true;
    return stringsIsOpposite(stringsBearing(middle, first), stringsBearing(middle, third));
}
