// Which PI or leg of the PI alignment a point picked on the CAD window
// belongs to: the graphical edits and the chainage query start from it.

#include <cmath>

#include "core/geometry_numeric.h"
#include "core/plane_functions.h"
#include "horizontal/curve_tolerance.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_state.h"
#include "horizontal/plan_geometry.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kHalfPi = kPi / 2.0;
constexpr double kNoDistance = 2147483647.0;
constexpr double kInsertReach = 10000.0;
constexpr double kSquareReach = 5000.0;

using plan::Bearing;
using plan::Distance;
using plan::Own;
using plan::Polar;

void SquareLine(const PlanPoint& from, const PlanPoint& to, const PlanPoint& through, double reach,
                PlanPoint& end1, PlanPoint& end2) {
    double across = Bearing(from, to) + kHalfPi;
    if (across >= 2.0 * kPi)
        across -= 2.0 * kPi;
    end1 = Polar(through, across, reach);
    end2 = Polar(through, across, -reach);
}

// Where the square through the point meets the leg from a to b; met only
// when the foot lies on the leg.
bool FootOnLeg(const PlanPoint& a, const PlanPoint& b, const PlanPoint& point, double reach, PlanPoint& foot) {
    PlanPoint end1;
    PlanPoint end2;
    SquareLine(a, b, point, reach, end1, end2);
    int onLeg = 0;
    int onSquare = 0;
    const PNT_2D_record at = coreIntersectionLines(a.y, a.x, b.y, b.x, end1.y, end1.x, end2.y, end2.x, onLeg, onSquare);
    foot = {at.x, at.y};
    return onLeg && onSquare;
}

// The angle at `at` between the direction away from `other` and the one to
// the point, in [0, π]: below a right angle the point lies past `at`.
bool Past(const PlanPoint& at, const PlanPoint& other, const PlanPoint& point) {
    double angle = std::fabs(Bearing(other, at) - Bearing(at, point));
    if (angle > kPi)
        angle = 2.0 * kPi - angle;
    return angle < kHalfPi;
}

}  // namespace

void CHorAlignment::PerpendicularLine(const PlanPoint& from, const PlanPoint& to, const PlanPoint& through,
                                      PlanPoint& end1, PlanPoint& end2) {
    SquareLine(from, to, through, kSquareReach, end1, end2);
}

int CHorAlignment::FindNearestPI(const PlanPoint& point, int forInsert) {
    HorizontalState& state = horState();
    state.piCount = Compute(0);
    double best = kNoDistance;
    int kept = 0;
    HorPIRow row;
    for (int i = 1; i <= state.piCount && GetPIRow(row, i); ++i) {
        const double distance = Distance(point, {row.y, row.x});
        if (distance + coreTolerance(best) < best) {
            best = distance;
            kept = i;
        }
    }
    if (!forInsert || kept <= 1 || kept > state.piCount)
        return kept;
    // A point beside the leg before the nearest PI goes in front of it.
    const PlanPoint previous = Own(m_rows[static_cast<std::size_t>(kept - 2)]);
    const PlanPoint nearest = Own(m_rows[static_cast<std::size_t>(kept - 1)]);
    PlanPoint foot;
    return FootOnLeg(previous, nearest, point, kInsertReach, foot) ? kept - 1 : kept;
}

int CHorAlignment::FindSegment(const PlanPoint& point) {
    const int count = horState().piCount;
    bool legFound = false;
    bool bendPassed = false;
    bool beyondPrevious = false;
    double nearestLeg = kNoDistance;
    int nearestRow = 0;
    // Entries past the PIs in use may hold an earlier alignment's PIs.
    for (int i = 0; i + 1 < count && i + 1 < m_rowCount; ++i) {
        const HorCurveRec& next = m_rows[static_cast<std::size_t>(i + 1)];
        if (next.y == 0.0 && next.x == 0.0)
            break;
        const PlanPoint a = Own(m_rows[static_cast<std::size_t>(i)]);
        const PlanPoint b = Own(next);
        const bool behind = Past(a, b, point);
        const bool beyond = Past(b, a, point);
        if (!behind && !beyond) {
            legFound = true;
            PlanPoint foot;
            FootOnLeg(a, b, point, kSquareReach, foot);
            const double distance = Distance(point, foot);
            if (distance < nearestLeg) {
                nearestLeg = distance;
                nearestRow = i + 1;
            }
        }
        if (beyond && !behind) {
            beyondPrevious = true;
        } else if (behind && !beyond && beyondPrevious) {
            beyondPrevious = false;
            bendPassed = true;
        } else {
            beyondPrevious = false;
        }
    }
    if (!legFound)
        return FindNearestPI(point, 1);
    if (bendPassed) {
        // Outside a bend a PI as near as the nearest leg takes the point.
        const int row = FindNearestPI(point, 1);
        if (row >= 1 && Distance(point, Own(m_rows[static_cast<std::size_t>(row - 1)])) <=
                            nearestLeg + coreTolerance(nearestLeg))
            return row;
    }
    return nearestRow;
}
