/*
 * Finds the gap in two passes over the tie string: the first walks until it reaches or has just
 * passed a fitted bell-mouth end, the second goes on from the next vertex to one lying on an end.
 * With neither end fitted the distances are infinite and the gap stays 0.
 */
#include "intersections/inter_gap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/geometry_numeric.h"
#include "database/strings/string_records.h"
#include "intersections/string_lists.h"

namespace {

// Vertices this near an end are the ones the walk looks at; the end itself
// is taken within a centimetre.
constexpr double kNearEnd = 20.0;
constexpr double kOnEnd = 0.01;

double ToNearerEnd(const CVertexEle& v, const BellMouthEnds& ends) {
    double nearest = std::numeric_limits<double>::infinity();
    if (ends.leftFitted)
        nearest = std::hypot(v.m_y - ends.left.y, v.m_x - ends.left.x);
    if (ends.rightFitted)
        nearest = std::min(nearest, std::hypot(v.m_y - ends.right.y, v.m_x - ends.right.x));
    return nearest;
}

}  // namespace

InterGap FindInterGap(const UI_LIST& tieString, const BellMouthEnds& ends) {
    InterGap gap;
    const CVertexEle* stop = nullptr;
    double previous = 2147483647.0;
    for (const CVertexEle* v = intersectionFirst(tieString); v != nullptr && stop == nullptr;
         v = v->Next(false)) {
        const double w = ToNearerEnd(*v, ends);
        if (w >= kNearEnd)
            continue;
        // Passing an end shows only one vertex later, when the distance grows: 15, 6, 9 stops at
        // the vertex 9 away. The large start value keeps the first near vertex from counting as
        // growth.
        if (std::fabs(w) <= 1e-12 || w > previous + coreTolerance(previous))
            stop = v;
        previous = w;
    }
    if (stop == nullptr)
        return gap;
    const CVertexEle* from = stop->Next(false);
    if (from == nullptr) {
        gap.from = gap.to = stop->m_chainage;
        return gap;
    }
    gap.from = from->m_chainage;
    for (const CVertexEle* v = from; v != nullptr; v = v->Next(false))
        if (ToNearerEnd(*v, ends) < kOnEnd) {
            gap.to = v->m_chainage;
            break;
        }
    return gap;
}
