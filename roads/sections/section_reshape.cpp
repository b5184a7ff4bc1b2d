#include "sections/section_reshape.h"

#include <cmath>

#include "core/geometry_numeric.h"
#include "database/strings/section_points.h"

namespace {

bool atMost(double a, double v) { return a <= v + coreTolerance(v); }

void copySection(const XSECTION& from, XSECTION& to) {
    to.count = from.count;
    to.capacity = kSectionCapacity;
    to.chainage = from.chainage;
    for (int k = 0; k < from.count; ++k)
        to.points[k] = from.points[k];
}

}  // namespace

double SectionRangeValue(double startValue, double endValue, double c, double startChainage,
                         double stopChainage) {
    return startValue + (endValue - startValue) * (c - startChainage) / (stopChainage - startChainage + 1e-21);
}

bool AbsoluteChangeSection(const XSECTION& process, const PointRunLimits& limits, const AbsoluteChange& change,
                           XSECTION& result) {
    copySection(process, result);
    int first = 0;
    int last = -1;
    if (!FindPointRun(limits, result, first, last))
        return false;
    for (int k = first; k <= last; ++k) {
        SECTMEM& point = result.points[k];
        double& field = change.toElevation ? point.elevation : point.offset;
        field = change.addAsConstant ? field + change.value : change.value;
    }
    // A changed offset may pass its neighbours; the section stays in order.
    if (!change.toElevation)
        dbfSortSect(&result);
    return true;
}

bool ExpandShrinkSection(const XSECTION& process, const ExpandShrink& move, XSECTION& result) {
    copySection(process, result);
    const int g = dbfSectTrav(move.target, &result);
    if (g < 1)
        return false;
    SECTMEM* points = result.points;
    // A target on the last point of a section ending in a vertical face lies
    // on that face, which has no grade: the grade is the surface's reaching it.
    int k = g;
    while (k >= 1 && points[k].offset - points[k - 1].offset <= coreTolerance(points[k].offset))
        --k;
    const double grade = move.onGrade && k >= 1 ? (points[k].elevation - points[k - 1].elevation) /
                                                      (points[k].offset - points[k - 1].offset)
                                                : 0.0;
    const double radius = std::fabs(move.radius);
    const auto inReach = [&](double offset) { return !move.withinRadius || atMost(std::fabs(offset - move.target), radius); };
    const int from = move.moveLeft ? 0 : g;
    const int to = move.moveLeft ? g - 1 : result.count - 1;
    const double sign = move.moveLeft ? -1.0 : 1.0;
    for (int k = from; k <= to; ++k) {
        if (!inReach(points[k].offset))
            continue;
        points[k].offset += sign * move.amount;
        points[k].elevation += sign * move.amount * grade;
    }
    // Moved points may pass unmoved ones (a radius) or the target (a shrink).
    dbfSortSect(&result);
    return true;
}
