// The geometry of the terrain fit on long-section points: deviations from a
// line, mean grades, radii through three points, and the VPIs with their
// curves made from the fitted straights.

#include <algorithm>
#include <cmath>

#include "core/geometry_numeric.h"
#include "core/plane_functions.h"
#include "vertical/terrain_fit.h"
#include "vertical/vertical_rows.h"

namespace {

// Turns fitted long-section points into vertical alignment rows and supplies the measures a fit
// works with. BuildFittedVPIs pairs marked points into straights and crosses neighbouring
// straights, each accepted crossing becoming a VPI whose value is its curve length.
// RefineFittedCurves shortens or joins curves that crowd each other, and FittedVPIRows checks each
// curve against the next while it writes the rows as text. Both of these change the caller's
// vector in place, so the lengths they shorten are what later steps see.
constexpr double kNoRadius = 2147483647.0;
// The normals and grade lines are drawn this long to be intersected.
constexpr double kFarLine = 100000.0;

// The margin comes from b; two values closer than that are neither before nor after each other.
bool Before(double a, double b) {
    return a < b - coreTolerance(b);
}

bool After(double a, double b) {
    return a > b + coreTolerance(b);
}

// To the nearest multiple of the rounding; a rounding of 0 or less would
// divide by zero, so the value is kept as it is.
double RoundTo(double value, double rounding) {
    if (rounding <= 0.0)
        return value;
    // Halves go up: 12.5 with a rounding of 5 is 5 * floor(15 / 5) = 15, while 12.4 gives 5 *
    // floor(2.98) = 10.
    return rounding * std::floor((value + rounding / 2.0) / rounding);
}

// Floor takes a negative value away from zero: -1 with a rounding of 5 becomes -5. FittedVPIRows
// tests the sign before it uses the result.
double RoundDown(double value, double rounding) {
    if (rounding <= 0.0)
        return value;
    return rounding * std::floor(value / rounding);
}

// Percent; a level grade counts as barely rising and a vertical one as
// very steep, as the fitted grades are compared by difference.
double StraightGrade(const FitPoint& from, const FitPoint& to) {
    const double rise = to.level - from.level;
    const double run = to.chainage - from.chainage;
    // The run is tested before the rise, so two coinciding points count as vertical and not as
    // level.
    if (std::fabs(run) <= coreTolerance(from.chainage))
        return kNoRadius;
    if (std::fabs(rise) <= coreTolerance(from.level))
        return 100.0 / kNoRadius;
    return 100.0 * rise / run;
}

bool SamePoint(const FitPoint& a, const FitPoint& b) {
    return coreNear(a.chainage, b.chainage) && coreNear(a.level, b.level);
}

struct Plane {
    double x, y;
};

double Distance(Plane a, Plane b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Where the lines through a-b and c-d meet; false for parallel lines.
bool Meet(Plane a, Plane b, Plane c, Plane d, Plane& at) {
    return corePlane::LineCrossing(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, at.x, at.y);
}

// The ends of a VPI's curve on its back and forward grades, and its centre
// where the normals to the grades there meet.
struct CurveShape {
    Plane bvc{}, evc{}, centre{};
    double radius = 0.0;
};

// The row's value is the curve length measured along the chainage, half on each side of the VPI.
// With a VPI at 100, a value of 40 and a back grade of 0.02, the curve begins at 80, 0.4 below the
// VPI.
CurveShape ShapeOf(const VerticalRow& back, const VerticalRow& vpi, const VerticalRow& ahead) {
    CurveShape shape;
    const double half = vpi.value / 2.0;
    const double backRun = vpi.chainage - back.chainage;
    const double aheadRun = ahead.chainage - vpi.chainage;
    const double backGrade = std::fabs(backRun) > 1e-12 ? (vpi.level - back.level) / backRun : 0.0;
    const double aheadGrade = std::fabs(aheadRun) > 1e-12 ? (ahead.level - vpi.level) / aheadRun : 0.0;
    shape.bvc = {vpi.chainage - half, vpi.level - half * backGrade};
    shape.evc = {vpi.chainage + half, vpi.level + half * aheadGrade};
    // A normal to a grade g runs along (-g, 1).
    const auto along = [](Plane from, double grade) {
        // Dividing by the length makes (-g, 1) a unit vector, so the second point lies kFarLine
        // from the first whatever the grade.
        const double length = std::hypot(grade, 1.0);
        return Plane{from.x - kFarLine * grade / length, from.y + kFarLine / length};
    };
    if (!Meet(shape.bvc, along(shape.bvc, backGrade), shape.evc, along(shape.evc, aheadGrade), shape.centre))
        shape.centre = {0.0, 0.0};
    shape.radius = Distance(shape.bvc, shape.centre);
    return shape;
}

}  // namespace

// The largest distance square to the line, from the cross product over the line's length: for the
// line (0,0)-(30,40) the point (10,0) gives |10 * 40| / 50 = 8. Passing farthest also limits the
// search to the points after x1 and up to x2, which needs points in rising chainage. It is written
// only when some point lies off the line.
double MaxLineDeviation(const std::vector<FitPoint>& points, double x1, double y1, double x2, double y2,
                        FitPoint* farthest) {
    const double dx = x2 - x1, dy = y2 - y1;
    const double length = std::hypot(dx, dy);
    double largest = 0.0;
    for (const FitPoint& p : points) {
        const double px = p.chainage - x1, py = p.level - y1;
        if (farthest) {
            if (!After(p.chainage, x1))
                continue;
            // The foot of the perpendicular is tested besides the point itself, as on a sloping
            // line a point short of x2 can have its foot beyond x2.
            const double footX =
                length > 0.0 ? x1 + (px * dx + py * dy) / (length * length) * dx : p.chainage;
            if (After(p.chainage, x2) || After(footX, x2))
                break;
        }
        const double d = length > 0.0 ? std::fabs(px * dy - py * dx) / length : std::hypot(px, py);
        if (d > largest) {
            largest = d;
            if (farthest)
                *farthest = p;
        }
    }
    return largest;
}

// A ratio, not percent, and each segment counts the same whatever its length: 1 up over 10 and
// then level over 90 gives (0.1 + 0) / 2 = 0.05. Neighbouring points need different chainages, as
// the run is the divisor.
double MeanGrade(const std::vector<FitPoint>& points) {
    if (points.size() < 2)
        return 0.0;
    double sum = 0.0;
    for (std::size_t i = 1; i < points.size(); ++i)
        sum += (points[i].level - points[i - 1].level) / (points[i].chainage - points[i - 1].chainage);
    return sum / static_cast<double>(points.size() - 1);
}

// The centre is the point equally far from all three. For (0,0), (1,1), (2,0), u is -4 and the
// centre (1,0), so the radius is 1 and the sign 1, the middle point lying above the centre. Points
// in one line make u zero; sign is then left as the caller set it.
double RadiusThroughPoints(const FitPoint& a, const FitPoint& b, const FitPoint& c, int& sign) {
    const double x1 = a.chainage, y1 = a.level, x2 = b.chainage, y2 = b.level, x3 = c.chainage, y3 = c.level;
    const double u = 2.0 * ((x2 - x1) * (y3 - y2) - (y2 - y1) * (x3 - x2));
    if (std::fabs(u) <= 1e-12)
        return kNoRadius;
    const double g = x2 * x2 - x1 * x1 + y2 * y2 - y1 * y1;
    const double t = x3 * x3 - x1 * x1 + y3 * y3 - y1 * y1;
    const double cx = ((y3 - y1) * g - (y2 - y1) * t) / u;
    const double cy = ((x2 - x1) * t - (x3 - x1) * g) / u;
    sign = y2 - coreTolerance(y2) > cy ? 1 : -1;
    return std::hypot(x1 - cx, y1 - cy);
}

// A straight runs from a point coded 'e' to the next one coded 'b'; points between them are not
// used. The first and last fitted points become end rows without a curve, so any input but an
// empty one gives at least two rows.
std::vector<VerticalRow> BuildFittedVPIs(const std::vector<FitPoint>& fitted, double rounding,
                                         double gradeTolerance,
                                         const std::function<void(double chainage)>& reached) {
    std::vector<VerticalRow> vpis;
    if (fitted.empty())
        return vpis;
    vpis.push_back({fitted.front().chainage, fitted.front().level, 0.0});
    bool hasPrevious = false;
    FitPoint previousStart, previousEnd;
    std::size_t at = 0;
    while (true) {
        while (at < fitted.size() && fitted[at].code != 'e')
            ++at;
        std::size_t end = at + 1;
        while (end < fitted.size() && fitted[end].code != 'b')
            ++end;
        if (end >= fitted.size())
            break;
        FitPoint start = fitted[at];
        const FitPoint& stop = fitted[end];
        if (reached)
            reached(stop.chainage);
        std::size_t next = end + 1;
        // A previous straight whose ends coincide has no direction to compare or cross, so this
        // one simply takes its place.
        if (hasPrevious && !SamePoint(previousStart, previousEnd)) {
            const double back = StraightGrade(previousStart, previousEnd);
            const double ahead = StraightGrade(start, stop);
            if (std::fabs(back - ahead) >= gradeTolerance - coreTolerance(gradeTolerance)) {
                Plane vpi{};
                const bool meet = Meet({previousStart.chainage, previousStart.level},
                                       {previousEnd.chainage, previousEnd.level},
                                       {start.chainage, start.level}, {stop.chainage, stop.level}, vpi);
                // A crossing before the previous straight begins or after this one ends would put
                // the VPIs out of chainage order.
                if (meet && After(vpi.x, previousStart.chainage) && Before(vpi.x, stop.chainage)) {
                    // The curve fills the gap between the two straights: from (100,10) to (140,13)
                    // is 40.11, which a rounding of 10 makes 40.
                    const double length =
                        Distance({previousEnd.chainage, previousEnd.level}, {start.chainage, start.level});
                    vpis.push_back({vpi.x, vpi.y, RoundTo(length, rounding)});
                } else {
                    // The straight after this one is passed over.
                    ++next;
                }
            } else {
                // Grades closer than the tolerance make one longer straight, from the earlier
                // start to this stop, and no VPI.
                start = previousStart;
            }
        }
        previousStart = start;
        previousEnd = stop;
        hasPrevious = true;
        at = next;
    }
    vpis.push_back({fitted.back().chainage, fitted.back().level, 0.0});
    return vpis;
}

// Compares each inner VPI p with the next one q; s and r give the outer grades. The first and last
// rows are never changed, and fewer than four rows leave nothing to do.
void RefineFittedCurves(std::vector<VerticalRow>& vpis, double rounding) {
    std::size_t i = 1;
    while (i + 2 < vpis.size()) {
        VerticalRow& s = vpis[i - 1];
        VerticalRow& p = vpis[i];
        VerticalRow& q = vpis[i + 1];
        VerticalRow& r = vpis[i + 2];
        const CurveShape ps = ShapeOf(s, p, q);
        const CurveShape qs = ShapeOf(p, q, r);
        const double apart = Distance(ps.centre, qs.centre);
        if (Before(qs.bvc.x, ps.evc.x) && Before(ps.radius, apart)) {
            // Taking the overlap off both lengths moves each facing end by half of it. An overlap
            // of 4.3 becomes 5, so the ends draw 2.5 back on each side and the curves clear.
            const double overlap = std::ceil(ps.evc.x - qs.bvc.x);
            p.value = std::max(0.0, p.value - overlap);
            q.value = std::max(0.0, q.value - overlap);
        } else if (After(0.2 * ps.radius, apart)) {
            // Centres closer than a fifth of the radius mean nearly the same arc: with a radius of
            // 1000 that is under 200. One VPI where the outer grades cross then replaces both.
            Plane joined{};
            if (Meet({s.chainage, s.level}, {p.chainage, p.level}, {r.chainage, r.level},
                     {q.chainage, q.level}, joined)) {
                p.chainage = joined.x;
                p.level = joined.y;
                p.value = RoundTo(Distance(ps.bvc, qs.evc), rounding);
                // Erasing shifts the rows behind p, so q and r are read before this. The index
                // stays, and the joined VPI is tested against its new neighbour.
                vpis.erase(vpis.begin() + static_cast<std::ptrdiff_t>(i + 1));
                continue;
            }
        }
        ++i;
    }
}

// Each row is settled against the next before its text is made, having been settled against the
// one before in the previous round. Pairs that cannot be shortened go to overlaps, numbered from
// 1.
std::vector<std::string> FittedVPIRows(std::vector<VerticalRow>& vpis, double rounding,
                                       std::vector<std::pair<int, int>>& overlaps) {
    std::vector<std::string> rows;
    rows.reserve(vpis.size());
    for (std::size_t i = 0; i < vpis.size(); ++i) {
        if (i + 1 < vpis.size()) {
            VerticalRow& p = vpis[i];
            VerticalRow& q = vpis[i + 1];
            const double clearance = q.chainage - p.chainage - (p.value + q.value) / 2.0;
            if (clearance < -1e-12) {
                bool shortened = false;
                if (p.value != 0.0 && q.value != 0.0) {
                    const double t = p.value / q.value;
                    // The weights t and 2 - t add up to 2, so together the lengths lose twice the
                    // overlap, just enough to close it. VPIs 50 apart with lengths 40 and 80 have
                    // a clearance of -10 and t = 0.5, giving 35 and 65. Rounding down can only
                    // widen the gap.
                    const double first = RoundDown(clearance * t + p.value, rounding);
                    const double second = RoundDown((2.0 - t) * clearance + q.value, rounding);
                    // A curve may not lose half its length or more; if either would, both keep
                    // their lengths and the pair is reported.
                    const double half = 0.5 + coreTolerance(0.5);
                    if (first > 1e-12 && second > 1e-12 && first > half * p.value &&
                        second > half * q.value) {
                        p.value = first;
                        q.value = second;
                        shortened = true;
                    }
                }
                if (!shortened)
                    overlaps.emplace_back(static_cast<int>(i) + 1, static_cast<int>(i) + 2);
            }
        }
        rows.push_back(verticalAlignmentLine(vpis[i]));
    }
    return rows;
}

bool SuperRowAtChainage(double chainage, double step) {
    // A step of 0 would divide by zero and leave only the ends; a chainage
    // such as 0.3 is 2.9999999999999996 steps of 0.1.
    if (step <= 0.0)
        return true;
    // With a step of 20, chainage 40 is 2 steps and is accepted, while 45 is 2.25 steps and is
    // not.
    const double steps = chainage / step;
    return std::fabs(steps - std::round(steps)) <= coreTolerance(steps);
}
