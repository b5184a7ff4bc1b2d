#include "sections/section_reshape.h"

#include <cmath>

#include "core/geometry_numeric.h"
#include "database/strings/section_points.h"

namespace {

bool atLeast(double a, double v) { return a >= v - coreTolerance(v); }
bool atMost(double a, double v) { return a <= v + coreTolerance(v); }

void copySection(const XSECTION& from, XSECTION& to) {
    to.count = from.count;
    to.capacity = kSectionCapacity;
    to.chainage = from.chainage;
    for (int k = 0; k < from.count; ++k)
        to.points[k] = from.points[k];
}

}  // namespace

bool FindSectionRun(const SectionLimits& limits, const XSECTION& section, int& first, int& last) {
    if (limits.byCodes) {
        first = dbfRelativePtno(limits.leftCode, section) - 1;
        last = dbfRelativePtno(limits.rightCode, section) - 1;
        return first >= 0 && last >= first;
    }
    first = 0;
    last = -1;
    const double left = limits.leftOffset;
    const double right = limits.rightOffset;
    if (section.count < 1 || !(right > left + coreTolerance(right)))
        return false;
    if (!atMost(section.points[0].offset, right) || !atLeast(section.points[section.count - 1].offset, left))
        return false;
    first = section.count;
    for (int k = 0; k < section.count; ++k) {
        const double offset = section.points[k].offset;
        if (atLeast(offset, left) && atMost(offset, right)) {
            if (k < first)
                first = k;
            last = k;
        }
    }
    if (last < 0)
        first = 0;
    return true;
}

double SectionRangeValue(double startValue, double endValue, double c, double startChainage,
                         double stopChainage) {
    return startValue + (endValue - startValue) * (c - startChainage) / (stopChainage - startChainage + 1e-21);
}

bool AbsoluteChangeSection(const XSECTION& process, const SectionLimits& limits, const AbsoluteChange& change,
                           XSECTION& result) {
    copySection(process, result);
    int first = 0;
    int last = -1;
    if (!FindSectionRun(limits, result, first, last))
        return false;
    for (int k = first; k <= last; ++k) {
        SECTMEM& point = result.points[k];
        // By offsets only the points inside the limits change, not every
        // point between the first and the last of them.
        if (!limits.byCodes && !(atLeast(point.offset, limits.leftOffset) && atMost(point.offset, limits.rightOffset)))
            continue;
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
    const double grade =
        move.onGrade ? (points[g].elevation - points[g - 1].elevation) / (points[g].offset - points[g - 1].offset + 1e-21)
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
