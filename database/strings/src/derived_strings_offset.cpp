/*
 * Finds the plan point at an offset square to a string at one of its vertices. The direction comes
 * from the segments before and after the vertex, averaged at a bend, where the offset may also be
 * lengthened so that neighbouring offset lines meet.
 */
#include <cmath>
#include <numbers>

#include "core/geometry_numeric.h"
#include "core/numeric_functions.h"
#include "database/strings/derived_strings.h"
#include "database/strings/string_records.h"
#include "vertex_bearing.h"

namespace {

constexpr double kPi = std::numbers::pi;

bool hasGap(const CVertexEle* vertex) {
    return vertex && vertex->m_gap;
}

}  // namespace

PNT_2D_record dbfOffsetCoord(CVertexEle* vertex, double c0, double o0, double c1, double o1, char code,
                             double angle, bool noMitre) {
    const CVertexEle* before = vertex->Previous();
    const CVertexEle* after = vertex->Next(false);
    const bool interpolated = std::fabs(c1 - c0) > 1e-12;
    double offset = interpolated ? o0 + (vertex->m_chainage - c0) * (o1 - o0) / (c1 - c0) : o0;

    // A gap before the next vertex or at this one leaves only the segment on
    // the other side to give the direction.
    const bool segmentAfter = after && !after->m_gap;
    double e = segmentAfter ? dbfVertexBearing(*vertex, *after) : 0.0;
    double f = before && (!vertex->m_gap || !after) ? dbfVertexBearing(*before, *vertex) : e;
    double direction = f;
    if (segmentAfter && !vertex->m_gap) {
        // Bearings 6.2 and 0.1 would average to 3.15, pointing backwards; taking a full turn off
        // the larger gives about 0.01.
        if (std::fabs(f - e) > kPi + coreTolerance(kPi)) {
            (e <= kPi ? f : e) -= 2.0 * kPi;
        }
        direction = (f + e) / 2.0;
    }
    direction -= kPi / 2.0;

    if (!noMitre && !interpolated && code != 'z' && !hasGap(after) && !vertex->m_gap) {
        // At a right-angled bend the sine is 0.707, so an offset of 2 becomes 2.83; on a straight
        // it is 1 and changes nothing.
        offset = coreDoubleDivide(offset, std::sin(std::fabs(f - direction)));
    }
    return {vertex->m_x + offset * std::sin(direction + angle),
            vertex->m_y + offset * std::cos(direction + angle)};
}
