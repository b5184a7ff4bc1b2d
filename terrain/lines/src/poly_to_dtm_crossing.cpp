/*
 * Finds the edge of a polyline that the line p-q meets nearest to p, and gives back the vertex
 * where that edge starts, not the meeting itself, with the distance. The search begins from a huge
 * distance that each nearer crossing lowers; if it is still there at the end, nothing was crossed.
 */
#include "poly_to_dtm_crossing.h"

#include <cmath>

#include "core/geometry_numeric.h"
#include "core/messages.h"
#include "core/plane_functions.h"
#include "core/ui_list.h"

namespace {

constexpr double kNoCrossing = 1.7e308;

// The meeting of p-q with the straight edge a-b, when it lies on both.
bool EdgeCrossing(PNT_2D_record p, PNT_2D_record q, PNT_2D_record a, PNT_2D_record b,
                  PNT_2D_record& meeting) {
    int onFirst = 0, onSecond = 0;
    meeting = coreIntersectionLines(p.x, p.y, q.x, q.y, a.x, a.y, b.x, b.y, onFirst, onSecond);
    return onFirst != 0 && onSecond != 0;
}

// The distance stays kNoCrossing when p-q crosses no edge.
void NearestCrossing(const PolylineRead& line, PNT_2D_record p, PNT_2D_record q, PointElement& nearest) {
    const auto& v = line.vertices;
    const int n = static_cast<int>(v.size());
    // A polyline that is empty or was only partly read is not searched, so it reports no crossing.
    if (n == 0 || n < line.count)
        return;
    // A closed polyline has one more edge, from its last vertex to its first: with 4 vertices i
    // reaches 4, and 4 % 4 leads back to vertex 0.
    const int last = line.closed ? n : n - 1;
    PNT_2D_record previous = v[0].at;
    for (int i = 1; i <= last; ++i) {
        const PolyVertex& vertex = v[i % n];
        PNT_2D_record next = vertex.at;
        PNT_2D_record meeting{};
        bool crosses = false;
        if (vertex.kind == 0) {
            crosses = EdgeCrossing(p, q, previous, next, meeting);
        } else if (polyIsArcCentre(vertex.kind)) {
            // An arc needs an end after its centre. A centre in last place has one only when the
            // polyline is closed, where the end wraps to vertex 0; otherwise the walk stops and
            // keeps what it has found.
            if (i + 1 > n || (i + 1 == n && !line.closed))
                return;
            next = v[(i + 1) % n].at;
            crosses = terrainArcCrossesSegment(p, q, previous, vertex.at, next, vertex.kind, meeting);
            ++i;
        } else {
            ErrorMessage("Spline-smoothed polylines are unsupported in this routine.");
            return;
        }
        const double d = std::hypot(meeting.x - p.x, meeting.y - p.y);
        // A crossing must be nearer by more than the tolerance, so of two edges met at the same
        // distance the earlier one is kept.
        if (crosses && d < nearest.m_value - coreTolerance(nearest.m_value)) {
            nearest.m_value = d;
            nearest.m_point = previous;
        }
        previous = next;
    }
}

}  // namespace

int terrainCompareCrossingDistance(void* first, void* second) {
    // A void pointer has to be cast back to the type it was made from before going down to
    // PointElement, hence the two steps.
    const double a = static_cast<PointElement*>(static_cast<UI_ELEMENT*>(first))->m_value;
    const double b = static_cast<PointElement*>(static_cast<UI_ELEMENT*>(second))->m_value;
    if (a < b - coreTolerance(b))
        return -1;
    return a > b + coreTolerance(b) ? 1 : 0;
}

bool polyNearestCrossing(const PolylineRead& line, PNT_2D_record p, PNT_2D_record q, PNT_2D_record& start,
                         double& distance) {
    PointElement nearest(PNT_2D_record{}, kNoCrossing);
    NearestCrossing(line, p, q, nearest);
    if (!(nearest.m_value < kNoCrossing - coreTolerance(kNoCrossing)))
        return false;
    start = nearest.m_point;
    distance = nearest.m_value;
    return true;
}
