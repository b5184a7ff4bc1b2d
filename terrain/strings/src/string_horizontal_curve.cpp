/*
 * Fits a tangent arc to a range of a string and moves the range's existing vertices onto the arc
 * and one adjoining straight; none is added or removed. stringsHorizontalCurveOn reads the string,
 * has the curve fitted and confirmed, finds which vertex divides arc from straight, places the
 * vertices and only then writes to the family file. Indices run forward throughout, and on a ring
 * they may pass the list's end, where At wraps them. Relaying the chainage string goes through the
 * shared plan points and edit state, whose former contents are lost.
 */
#include "string_horizontal_curve.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/geometry_numeric.h"
#include "core/ui_list.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "fixed_banks.h"
#include "string_arc_geometry.h"
#include "string_chainage_child.h"
#include "strings_edit_state.h"
#include "strings_family_file.h"
#include "terrain_state.h"

namespace {

PNT_2D_record Plan(const CVertexEle* v) {
    return {v->m_x, v->m_y};
}

// On a ring the index wraps both ways: with 5 vertices, -1 gives 4 and 7 gives 2. The second
// modulo is needed because C++ leaves a negative remainder for a negative index. Elsewhere an
// index outside the list gives null, which callers use to detect a missing neighbour.
CVertexEle* At(UI_LIST& vertices, int index, bool ring) {
    const int count = vertices.Count();
    if (count == 0)
        return nullptr;
    if (ring)
        index = ((index % count) + count) % count;
    if (index < 0 || index >= count)
        return nullptr;
    return static_cast<CVertexEle*>(vertices.Get(index));
}

double Distance(const PNT_2D_record& a, const PNT_2D_record& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The crossing of the lines p + s (q - p) and r + t (u - r); false when parallel.
bool Cross(const PNT_2D_record& p, const PNT_2D_record& q, const PNT_2D_record& r, const PNT_2D_record& u,
           PNT_2D_record& at, double* s = nullptr) {
    const double dx1 = q.x - p.x, dy1 = q.y - p.y, dx2 = u.x - r.x, dy2 = u.y - r.y;
    // The determinant over the product of the lengths is the sine of the angle between the lines,
    // so the parallel test does not depend on how long they are. The tiny floor makes a line of no
    // length count as parallel too.
    const double det = dx1 * dy2 - dy1 * dx2;
    const double scale = std::hypot(dx1, dy1) * std::hypot(dx2, dy2);
    if (std::fabs(det) <= 1e-12 * std::max(scale, 1e-300))
        return false;
    // The position along p to q, 0 at p and 1 at q; the lines are unbounded, so it may fall
    // outside that span. For (0,0) to (10,0) crossed by (4,-5) to (4,5) it is 400 / 1000 scaled by
    // ten, that is 40 / 100 = 0.4, at (4,0).
    const double t = ((r.x - p.x) * dy2 - (r.y - p.y) * dx2) / det;
    at = {p.x + t * dx1, p.y + t * dy1};
    if (s != nullptr)
        *s = t;
    return true;
}

// The distance is not held to the gap between the points and may overshoot, which the arc
// placement relies on to push a chord point out to the circle. Coinciding points give no
// direction, so the start is returned.
PNT_2D_record Toward(const PNT_2D_record& from, const PNT_2D_record& to, double distance) {
    const double d = Distance(from, to);
    if (d <= 1e-12)
        return from;
    return {from.x + (to.x - from.x) * distance / d, from.y + (to.y - from.y) * distance / d};
}

// A master's chainage string laid along the range's new chords, or the
// strings hanging from it would keep the old corner.
void RelayChainageString(FILE* file, const char* chainageName, UI_LIST& vertices, int first, int second,
                         bool ring) {
    CArray<PNT_2D_record>& points = terrainPlanPoints();
    // The relay receives its points through the shared array, so leftovers must go first; it is
    // emptied again afterwards for the next user.
    points.RemoveAll();
    for (int p = first; p <= second; ++p)
        if (const CVertexEle* v = At(vertices, p, ring); v != nullptr)
            points.Add(Plan(v));
    // The points were gathered in list order from first, so the range is described as picked there
    // and running forward, whichever way the user picked it.
    StringEditState& s = stringsEditState();
    s.picked = first;
    s.forward = 1;
    stringsRelayAlongPoints(file, chainageName, &vertices);
    points.RemoveAll();
}

}  // namespace

// The centre is where the perpendiculars at the two tangent points cross. For an intersection at
// (0,0) and tangent points (-10,0) and (0,10) these are x = -10 and y = 10, so the centre is
// (-10,10) and the radius 10. A radius of 0 tells the caller there is no circle.
PNT_2D_record stringsCurveCentre(const PNT_2D_record& intersection, const PNT_2D_record& firstTangent,
                                 const PNT_2D_record& secondTangent, double& radius) {
    const auto square = [&](const PNT_2D_record& t) {
        const double d = Distance(intersection, t);
        // 100 along the square to the direction from the intersection.
        return PNT_2D_record{t.x - (t.y - intersection.y) * 100 / d, t.y + (t.x - intersection.x) * 100 / d};
    };
    // The distance tests come first in the condition below because the perpendicular divides by
    // those distances.
    PNT_2D_record centre{};
    radius = 0;
    if (Distance(intersection, firstTangent) <= 1e-12 || Distance(intersection, secondTangent) <= 1e-12 ||
        !Cross(firstTangent, square(firstTangent), secondTangent, square(secondTangent), centre))
        return centre;
    radius = Distance(centre, firstTangent);
    return centre;
}

bool stringsCurveFit(UI_LIST& vertices, int first, int second, bool ring, StringCurve& curve,
                     StringCurveShape& shape) {
    const int count = vertices.Count();
    // An open string has no straight before its first vertex or after its last, so the range is
    // narrowed by one there: 0 to 5 of 6 vertices is fitted as 1 to 4.
    const int a = !ring && first == 0 ? 1 : first;
    const int b = !ring && second == count - 1 ? count - 2 : second;
    const CVertexEle* vA = At(vertices, a, ring);
    const CVertexEle* vB = At(vertices, b, ring);
    const CVertexEle* vP = At(vertices, a - 1, ring);
    const CVertexEle* vN = At(vertices, b + 1, ring);
    bool possible = vA != nullptr && vB != nullptr && vP != nullptr && vN != nullptr && a < b;
    PNT_2D_record A{}, B{}, P{}, N{}, I{};
    if (possible) {
        A = Plan(vA), B = Plan(vB), P = Plan(vP), N = Plan(vN);
        possible = Distance(P, A) > 1e-12 && Distance(B, N) > 1e-12 && Cross(P, A, B, N, I);
    }
    double radius = 0;
    PNT_2D_record t1{}, t2{};
    if (possible) {
        // The nearer of A and B limits the tangent length, as both tangent points must be equally
        // far from the intersection. With A 30 and B 20 away, the second tangent point falls on B
        // and the first lies 20 back from the intersection, leaving a straight of 10 from A.
        const double t = std::min(Distance(I, A), Distance(I, B));
        // Back from the intersection towards P, and on towards N.
        t1 = {I.x - (A.x - P.x) * t / Distance(P, A), I.y - (A.y - P.y) * t / Distance(P, A)};
        t2 = {I.x + (N.x - B.x) * t / Distance(B, N), I.y + (N.y - B.y) * t / Distance(B, N)};
        curve.centre = stringsCurveCentre(I, t1, t2, radius);
        possible = radius > 1e-12;
    }
    // A refused fit leaves the shape untouched, but the curve's centre may already have been
    // overwritten.
    if (!possible)
        return false;
    curve.intersection = I;
    curve.firstTangent = t1;
    curve.secondTangent = t2;
    curve.radius = radius;
    const double da = Distance(I, A), db = Distance(I, B);
    // The arc turns the way the string runs into it.
    shape.counterClockwise = stringsArcDirection(curve.centre, P, A);
    // Equal distances within the tolerance choose A; its tangent point then practically coincides
    // with it and the straight has no length to speak of.
    const bool fromB = db > da + coreTolerance(da);
    shape.fartherVertex = fromB ? B : A;
    shape.itsTangent = fromB ? t2 : t1;
    return true;
}

// The first segment crossed wins. With points at x = 0, 10 and 20 on one line and the radius line
// meeting it at 15, lower is 1, upper 2, lengthTo 15 and length 20. Without a crossing, crossing
// and lengthTo keep their previous values.
void stringsCurveVertices(const PNT_2D_record* points, int count, StringCurve& curve, bool startsAtFirst,
                          int& lower, int& upper) {
    const PNT_2D_record& tangent = startsAtFirst ? curve.secondTangent : curve.firstTangent;
    lower = 0;
    upper = count - 1;
    curve.length = 0;
    for (int p = 1; p < count; ++p)
        curve.length += Distance(points[p - 1], points[p]);
    double along = 0;
    for (int p = 1; p < count; ++p) {
        PNT_2D_record at{};
        double s = 0;
        // The radius line is unbounded, so only the position on the segment is tested; the small
        // margin keeps a crossing at a vertex from being lost to rounding.
        if (Cross(points[p - 1], points[p], curve.centre, tangent, at, &s) && s >= -1e-9 && s <= 1 + 1e-9) {
            lower = p - 1;
            upper = p;
            curve.crossing = at;
            curve.lengthTo = along + Distance(points[p - 1], at);
            return;
        }
        along += Distance(points[p - 1], points[p]);
    }
}

int stringsCurveApply(UI_LIST& vertices, int first, int second, int k, const StringCurve& curve,
                      bool startsAtFirst, UI_LIST* parent, int side) {
    const PNT_2D_record& c = curve.centre;
    const PNT_2D_record& t1 = curve.firstTangent;
    const PNT_2D_record& t2 = curve.secondTangent;
    const double chord = Distance(t1, t2);
    const CVertexEle* vFirst = At(vertices, first, false);
    // Only second can lie past the end of a ring's list, so it alone is wrapped here.
    const CVertexEle* vSecond = At(vertices, second, true);
    if (vFirst == nullptr || vSecond == nullptr)
        return 0;
    const PNT_2D_record firstPoint = Plan(vFirst), secondPoint = Plan(vSecond);
    // Steps are equal along the chord and each point is then pushed out from the centre to the
    // radius, so the spacing along the arc itself is not quite equal.
    const auto onArc = [&](double chordDistance) {
        const PNT_2D_record q = Toward(t1, t2, chordDistance);
        return Toward(c, q, curve.radius);
    };
    // Targets are collected before anything moves, so that a refusal below leaves every vertex
    // where it was.
    std::vector<std::pair<CVertexEle*, PNT_2D_record>> placed;
    for (int p = first; p < second; ++p) {
        CVertexEle* v = At(vertices, p, true);
        if (v == nullptr)
            continue;
        PNT_2D_record to{};
        // Arc first: with first 2, k 6 and second 8, vertices 2 to 5 take chord steps of a quarter
        // from the first tangent point, 6 lands on the second tangent point and 7 halfway to the
        // vertex at second, which stays put.
        if (startsAtFirst) {
            const double straight = second == k ? 0 : Distance(t2, secondPoint) / (second - k);
            const double step = k == first ? 0 : chord / (k - first);
            to = p >= k ? Toward(t2, secondPoint, std::abs(p - k) * straight) : onArc((p - first) * step);
        } else {
            // Straight first: with first 2, k 4 and second 8, vertex 2 keeps its place, 3 goes
            // halfway to the first tangent point, 4 onto it, and 5 to 7 follow at quarter steps of
            // the chord.
            const double straight = k == first ? 0 : Distance(firstPoint, t1) / (k - first);
            const double step = second == k ? 0 : chord / (second - k);
            to = p < k ? Toward(t1, firstPoint, std::abs(p - k) * straight) : onArc((p - k) * step);
        }
        placed.emplace_back(v, to);
    }
    // A child's vertex moved where no parent vertex holds it would fall
    // back onto the parent at the next recalculation: nothing is placed.
    const auto moves = [](const CVertexEle* v, const PNT_2D_record& to) {
        return std::hypot(v->m_x - to.x, v->m_y - to.y) > 1e-9;
    };
    if (parent != nullptr)
        for (const auto& [v, to] : placed)
            if (moves(v, to) &&
                (v->m_vertexRef == kNoVertexRef || stringsActiveVertexAt(*parent, v->m_vertexRef) == nullptr))
                return -1;
    for (auto& [v, to] : placed) {
        // Measured before the coordinates are overwritten. A child's vertex that stays put is not
        // re-expressed and keeps its offset as it was.
        const bool moved = moves(v, to);
        v->m_x = to.x;
        v->m_y = to.y;
        if (parent != nullptr) {
            if (moved)
                stringsChildVertexFromPosition(*v, *parent, side);
            continue;
        }
        v->m_offset = 0;
        v->m_heightChange = 0;
        v->m_grade = 0;
    }
    return placed.empty() ? 0 : 1;
}

CurveRunResult stringsHorizontalCurveOn(const char* path, const char* name, int first, int second, bool forward,
                                        bool ring, const HorizontalCurveCalls& calls) {
    FILE* file = stringsOpenFamilyFile(path);
    if (file == nullptr)
        return CurveRunResult::Unchanged;
    STR_HEADER header{}, parentHeader{};
    UI_LIST vertices(dbfStringCompareFunc), parent(dbfStringCompareFunc);
    const std::uint32_t position = dbfGetStringHeader(name, &header, file);
    bool changed = false, notKept = false;
    if (position != 0 && dbfGetStringData(position, &vertices, 0, 0, file)) {
        const int count = vertices.Count();
        // Run forward; a ring's range over the list's end goes on past it.
        if (!forward)
            std::swap(first, second);
        // With 10 vertices, 8 to 2 becomes 8 to 12, and At brings 10 to 12 back to 0 to 2.
        if (second < first)
            second += count;
        // Includes the vertex after second where there is one. The first point belongs to the
        // vertex at first, so an index into the points added to first gives the vertex index used
        // for k.
        std::vector<PNT_2D_record> points;
        for (int p = first; p <= second + 1; ++p)
            if (const CVertexEle* v = At(vertices, p, ring); v != nullptr && (ring || p < count))
                points.push_back(Plan(v));
        StringCurve curve;
        StringCurveShape shape;
        bool fits = false;
        // Fewer than three points, or no confirm call, end without a message. The noCurve and side
        // calls must be set, since an empty std::function throws when called.
        if (points.size() >= 3 && calls.confirm) {
            fits = stringsCurveFit(vertices, first, second, ring, curve, shape);
            if (!fits)
                calls.noCurve();
        }
        if (fits) {
            if (calls.confirm(curve, shape)) {
                // When the first tangent point and the range's first vertex agree to the
                // thousandth, the arc leads and the second tangent point decides the split;
                // otherwise the straight leads and the first one does.
                const bool startsAtFirst =
                    std::floor(curve.firstTangent.x * 1000) == std::floor(points[0].x * 1000) &&
                    std::floor(curve.firstTangent.y * 1000) == std::floor(points[0].y * 1000);
                int lower = 0, upper = 0;
                stringsCurveVertices(points.data(), static_cast<int>(points.size()), curve, startsAtFirst,
                                     lower, upper);
                const std::uint32_t parentPosition = dbfGetParentHeader(name, &parentHeader, file);
                int side = 1;
                if (parentPosition != 0) {
                    dbfGetStringData(parentPosition, &parent, 0, 0, file);
                    side = calls.side(&vertices, ring ? 1 : 0);
                }
                // A side of 0 abandons the curve with nothing written. A string without a parent
                // keeps the 1 set above and never asks.
                const int placed = side == 0 ? 0
                                             : stringsCurveApply(vertices, first, second, first + upper, curve,
                                                                 startsAtFirst, parentPosition != 0 ? &parent : nullptr,
                                                                 side);
                notKept = placed < 0;
                if (placed > 0) {
                    // Written before the banks are refreshed, as that call is given only the file
                    // and the name and has to find the new vertices there.
                    dbfAddStringData(position, &vertices, 0, file);
                    if (parentPosition == 0 && std::strncmp(header.child1, "CHG_", 4) == 0)
                        RelayChainageString(file, header.child1, vertices, first, second, ring);
                    // The header is read again so that the mark goes onto the record as it stands
                    // after the writes above, not onto the copy taken at the start.
                    dbfGetStringHeader(name, &header, file);
                    header.master = 1;
                    dbfAddStringHeader(&header, file, path);
                    if (header.child1[0] != '\0')
                        stringsRefreshBanks(file, name);
                    changed = true;
                }
            }
        }
    }
    // Every path comes through here once the file is open, whether the curve was kept, declined or
    // never fitted.
    stringsCloseFamilyFile();
    vertices.Destroy();
    parent.Destroy();
    dbfStringsClose();
    if (notKept)
        return CurveRunResult::NotKept;
    return changed ? CurveRunResult::Changed : CurveRunResult::Unchanged;
}
