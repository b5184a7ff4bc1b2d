#include "survey/calculations/parallel_point.h"

#include <cmath>

#include "core/geometry_numeric.h"
#include "core/survey_functions.h"

namespace {

constexpr double kNearest = 0.002;
constexpr double kFarthest = 1000;

// The unit vector to the side a line along (dx, dy) is offset to: the
// line's direction turned by +90 degrees, from +x towards +y. Taken from the
// step itself: a direction's sine and cosine would tilt it by their rounding.
CalcPlanPoint Normal(double dx, double dy) {
    const double length = std::hypot(dx, dy);
    return {-dy / length, dx / length};
}

// v·scale/|v|²; not finite for a zero v.
CalcPlanPoint Reciprocal(CalcPlanPoint v, double scale) {
    const double factor = scale / (v.x * v.x + v.y * v.y);
    return {v.x * factor, v.y * factor};
}

}  // namespace

ParallelPoint surveyParallelPoint(CalcPlanPoint first, CalcPlanPoint corner, CalcPlanPoint last,
                                  double firstOffset, double secondOffset) {
    // Lines in line or doubling back have parallel offset lines. Their steps
    // from the corner are the stored coordinates' exact differences.
    const double backX = first.x - corner.x, backY = first.y - corner.y;
    const double aheadX = last.x - corner.x, aheadY = last.y - corner.y;
    if (backX * aheadY - backY * aheadX == 0)
        return {};
    // The crossing q from the corner has n1·q = o1 and n2·q = o2; along the
    // bisector n1 + n2 and across it n1 − n2 that is
    // q = (o1 + o2)(n1 + n2)/|n1 + n2|² + (o1 − o2)(n1 − n2)/|n1 − n2|²,
    // which keeps the point of a nearly straight corner with equal offsets
    // to the micrometre where crossing the two offset lines loses metres.
    const CalcPlanPoint n1 = Normal(-backX, -backY), n2 = Normal(aheadX, aheadY);
    const CalcPlanPoint along = Reciprocal({n1.x + n2.x, n1.y + n2.y}, firstOffset + secondOffset);
    const CalcPlanPoint across = Reciprocal({n1.x - n2.x, n1.y - n2.y}, firstOffset - secondOffset);
    ParallelPoint result;
    result.point = {corner.x + along.x + across.x, corner.y + along.y + across.y};
    coreSurvJoin(corner.y, corner.x, result.point.y, result.point.x, result.distance, result.direction);
    // Written so that a NaN fails both tests.
    if (!(result.distance > kNearest + coreTolerance(kNearest) &&
          result.distance < kFarthest - coreTolerance(kFarthest)))
        return {};
    result.accepted = true;
    return result;
}
