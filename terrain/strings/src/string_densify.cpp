/*
 * Walks a vertex list segment by segment and inserts vertices at multiples of the interval,
 * measured afresh from each segment's first vertex. stringsDensify picks the pairs of neighbours,
 * and FillSegment works out and adds the vertices for one pair after having the old line between
 * its ends deleted. The list is changed in place, so the walk takes q before the fill and steps to
 * it afterwards, which passes over the vertices just put in front of q.
 */
#include "string_densify.h"

#include <cmath>

#include "core/survey_functions.h"
#include "database/points/point_lines.h"
#include "database/strings/string_records.h"
#include "string_vertex_utils.h"

namespace {

constexpr char kOrdinaryVertex = 's';

// A segment's line in the point database goes: the new vertices break it.
void DeleteSegmentLine(const CVertexEle& p, const CVertexEle& q, std::uint16_t surface) {
    if (surface == 0)
        return;
    std::uint16_t on = surface;
    const unsigned a = p.PointRef(on);
    const unsigned b = q.PointRef(on);
    if (a != 0 && b != 0)
        dbfDelLine(a, b, 0, 1);
}

// The vertices from p towards q, inserted before q or, for the closing
// segment of a ring (q null), at the end.
void FillSegment(UI_LIST& vertices, const CVertexEle& p, const CVertexEle& q, CVertexEle* before,
                 double interval, std::uint16_t surface) {
    double length = 0, direction = 0;
    coreSurvJoin(p.m_y, p.m_x, q.m_y, q.m_x, length, direction);
    // Rounding to the millimetre keeps a length such as 9.9999999 from losing a step: at interval
    // 5 it counts as 10 and n is 2, not 1.
    length = std::round(length * 1000) / 1000;
    const double divisor = std::fabs(interval) <= 1e-12 ? 1e-7 : interval;
    const int n = static_cast<int>(std::floor(length / divisor));
    if (n >= 1)
        DeleteSegmentLine(p, q, surface);
    // A multiple that falls on q is left out: for length 10 and interval 5, n is 2 but farthest is
    // 5, while for length 12 it is 10.
    const double farthest =
        (std::fabs(n * interval - length) <= std::fabs(length) * 1e-12 ? n - 1 : n) * interval;
    const double scale = stringsEdgeChainageScale(p.m_chainage, q.m_chainage, length, farthest);
    for (int i = 1; i <= n; ++i) {
        const double c = i * interval;
        if (std::fabs(c - length) <= std::fabs(length) * 1e-12)
            continue;
        auto* v = new CVertexEle;
        v->m_y = p.m_y + c * std::sin(direction);
        v->m_x = p.m_x + c * std::cos(direction);
        v->m_z = p.m_z + c / length * (q.m_z - p.m_z);
        v->m_chainage = stringsDownToMillimetre(p.m_chainage + c * scale);
        v->m_code = kOrdinaryVertex;
        vertices.Add(before, v);
    }
}

}  // namespace

void stringsDensify(UI_LIST& vertices, double interval, std::uint16_t surface, CVertexEle* start,
                    CVertexEle* stop, bool closed) {
    if (start == nullptr || stop == nullptr)
        return;
    // A ring's range may run on past its join, once.
    bool wrapped = false;
    for (CVertexEle* p = start; p != nullptr;) {
        CVertexEle* q = p->Next(false);
        const bool wraps = q == nullptr && closed;
        if (wraps) {
            // Reaching the join a second time ends the walk, so a stop that is never met cannot
            // keep it going round.
            if (wrapped)
                return;
            wrapped = true;
            q = static_cast<CVertexEle*>(vertices.First());
        }
        if (q == nullptr || q == p)
            return;
        FillSegment(vertices, *p, *q, wraps ? nullptr : q, interval, surface);
        // Tested after the fill, so the segment ending at stop is included, and start equal to
        // stop on a ring goes once round.
        if (q == stop)
            return;
        p = q;
    }
}
