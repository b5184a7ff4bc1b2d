#include "survey/calculations/parallel_point.h"

#include <numbers>

#include "core/geometry_numeric.h"
#include "core/plane_functions.h"
#include "core/survey_functions.h"

namespace {

constexpr double kNearest = 0.002;
constexpr double kFarthest = 1000;

struct OffsetLine {
    CalcPlanPoint from;
    CalcPlanPoint to;
};

OffsetLine Offset(CalcPlanPoint from, CalcPlanPoint to, double offset) {
    const double side = coreSurvDirection(from.y, from.x, to.y, to.x) + std::numbers::pi / 2;
    OffsetLine line;
    coreSurvPolar(from.y, from.x, side, offset, line.from.y, line.from.x);
    coreSurvPolar(to.y, to.x, side, offset, line.to.y, line.to.x);
    return line;
}

}  // namespace

ParallelPoint surveyParallelPoint(CalcPlanPoint first, CalcPlanPoint corner, CalcPlanPoint last,
                                  double firstOffset, double secondOffset) {
    const OffsetLine a = Offset(first, corner, firstOffset);
    const OffsetLine b = Offset(corner, last, secondOffset);
    ParallelPoint result;
    if (!corePlane::LineCrossing(a.from.x, a.from.y, a.to.x, a.to.y, b.from.x, b.from.y, b.to.x, b.to.y,
                                 result.point.x, result.point.y))
        return {};
    coreSurvJoin(corner.y, corner.x, result.point.y, result.point.x, result.distance, result.direction);
    // Written so that a NaN fails both tests.
    if (!(result.distance > kNearest + coreTolerance(kNearest) &&
          result.distance < kFarthest - coreTolerance(kFarthest)))
        return {};
    result.accepted = true;
    return result;
}
