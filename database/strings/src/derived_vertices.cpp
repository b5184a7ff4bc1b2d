/*
 * Places a child string's vertices from a parent vertex and takes loops out of a vertex list. A
 * missing offset is filled from neighbouring vertices first; then grade and height change settle
 * the offset and the level, and the new point is checked against the vertex before it. That check
 * reads places already derived, so parent vertices need to be handled in list order. Vertices are
 * dropped by clearing m_active and stay in the list.
 */
#include "derived_vertices.h"

#include <cmath>

#include "core/geometry_numeric.h"
#include "core/plane_functions.h"
#include "database/strings/derived_strings.h"
#include "database/strings/string_records.h"
#include "vertex_spike.h"

namespace {

bool offsetSet(const CVertexEle& vertex) {
    return !coreNear(vertex.m_offset, kNotSet);
}

bool derivedFrom(const CVertexEle* vertex, double parentChainage) {
    return vertex && coreNear(vertex->m_vertexRef, parentChainage);
}

CVertexEle* nearestWithOffset(CVertexEle& vertex, bool forward) {
    CVertexEle* other = forward ? vertex.Next(false) : vertex.Previous();
    while (other && !offsetSet(*other)) {
        other = forward ? other->Next(false) : other->Previous();
    }
    return other;
}

float interpolated(float a, float b, float share) {
    return a + (b - a) * share;
}

// An unset offset takes the offset, height change and grade of its nearest
// set neighbours, interpolated by chainage; false when it has none.
bool fillOffset(CVertexEle& vertex) {
    if (offsetSet(vertex)) {
        return true;
    }
    const CVertexEle* before = nearestWithOffset(vertex, false);
    const CVertexEle* after = nearestWithOffset(vertex, true);
    // Beyond the last set vertex on either side nothing is extrapolated; the one neighbour's
    // values are copied as they are.
    if (!before || !after) {
        const CVertexEle* only = before ? before : after;
        if (!only) {
            return false;
        }
        vertex.m_offset = only->m_offset;
        vertex.m_heightChange = only->m_heightChange;
        vertex.m_grade = only->m_grade;
        return true;
    }
    // Between set vertices at chainages 100 and 120, a vertex at 105 has a share of 0.25, so
    // offsets 4 and 8 give 5. The result then counts as set when later vertices look for
    // neighbours.
    const auto share = static_cast<float>((vertex.m_chainage - before->m_chainage) /
                                          (after->m_chainage - before->m_chainage));
    vertex.m_offset = interpolated(before->m_offset, after->m_offset, share);
    vertex.m_heightChange = interpolated(before->m_heightChange, after->m_heightChange, share);
    vertex.m_grade = interpolated(before->m_grade, after->m_grade, share);
    return true;
}

// GradeFromHeightChange takes its level from the height change, as HeightChange does; the grade
// only gives its offset. Grade alone works the level out from the offset.
enum class HeightMode { HeightChange, Grade, GradeFromHeightChange };

struct Placement {
    HeightMode mode;
    double offset;
};

// A grade sets the level unless the vertex takes its height from the height
// change alone; with a height change as well the grade sets the offset.
Placement placementOf(const CVertexEle& vertex) {
    if (std::fabs(vertex.m_grade) > 1e-12 && vertex.m_code != 'z') {
        if (std::fabs(vertex.m_heightChange) > 1e-12) {
            // A height change of 0.5 at a grade of 2.5 gives an offset of 20. It serves for this
            // placement only and is not stored in the vertex's m_offset.
            return {HeightMode::GradeFromHeightChange, vertex.m_heightChange * 100.0 / vertex.m_grade};
        }
        return {HeightMode::Grade, vertex.m_offset};
    }
    return {HeightMode::HeightChange, vertex.m_offset};
}

bool segmentsCross(const CVertexEle& a, const CVertexEle& b, const CVertexEle& c, const CVertexEle& d) {
    int onFirst = 0;
    int onSecond = 0;
    coreIntersectionLines(a.m_y, a.m_x, b.m_y, b.m_x, c.m_y, c.m_x, d.m_y, d.m_x, onFirst, onSecond);
    return onFirst && onSecond;
}

// The vertex is not unlinked, so pointers and positions held by callers stay valid while the
// parent is walked.
void drop(CVertexEle& vertex, const DropChainage& dropInDescendants) {
    vertex.m_active = 0;
    dropInDescendants(vertex.m_chainage);
}

// A child vertex whose offset line crosses the previous one is dropped; else
// a previous vertex where the child now turns back is.
void dropCrossings(CVertexEle& parentVertex, CVertexEle& child, const DropChainage& dropInDescendants) {
    CVertexEle* childBefore = child.Previous();
    const CVertexEle* parentBefore = parentVertex.Previous();
    if (!childBefore || !parentBefore) {
        return;
    }
    // The lines compared run from each parent vertex to its own child vertex; if they cross, the
    // child's order along the string has been reversed.
    if (segmentsCross(parentVertex, child, *parentBefore, *childBefore)) {
        drop(child, dropInDescendants);
    } else if (dbfIsSpike(childBefore->Previous(), childBefore, &child)) {
        drop(*childBefore, dropInDescendants);
    }
}

// False when the vertex has no offset to derive it with.
bool deriveOne(CVertexEle& parentVertex, CVertexEle& child, const DropChainage& dropInDescendants) {
    if (!fillOffset(child)) {
        return false;
    }
    const Placement placement = placementOf(child);
    const PNT_2D_record point =
        dbfOffsetCoord(&parentVertex, child.m_chainage, placement.offset, child.m_chainage, placement.offset,
                       child.m_code, child.m_angle, false);
    child.m_x = point.x;
    child.m_y = point.y;
    // The new x and y must be stored before this call, which reads them from the child.
    dropCrossings(parentVertex, child, dropInDescendants);
    // The absolute offset makes a grade act alike on both sides: offsets of 4 and -4 at a grade of
    // -2.5 both lie 0.1 below the parent.
    child.m_z = parentVertex.m_z + (placement.mode == HeightMode::Grade
                                        ? std::fabs(placement.offset) * child.m_grade / 100.0
                                        : child.m_heightChange);
    return true;
}

// Segments with a common end meet there without forming a loop, so adjoining segments must not
// count as crossing.
bool sharesEnd(const CVertexEle& p, const CVertexEle& q, const CVertexEle& s, const CVertexEle& t) {
    for (const CVertexEle* a : {&p, &q}) {
        for (const CVertexEle* b : {&s, &t}) {
            if (tg_samepnt(a->m_x, a->m_y, b->m_x, b->m_y)) {
                return true;
            }
        }
    }
    return false;
}

// The later segment that closes a loop over p -> q, or null.
CVertexEle* loopEnd(CVertexEle& p, CVertexEle& q, CVertexEle*& loopLast) {
    for (CVertexEle *s = &p, *t = &q; t; s = t, t = t->Next(false)) {
        if (!sharesEnd(p, q, *s, *t) && segmentsCross(p, q, *s, *t)) {
            loopLast = s;
            return t;
        }
    }
    return nullptr;
}

}  // namespace

void dbfDeriveChildVertices(CVertexEle& parentVertex, CVertexEle* first,
                            const DropChainage& dropInDescendants) {
    const double parentChainage = parentVertex.m_chainage;
    CVertexEle* child = first;
    // Several child vertices can refer to one parent chainage, and the search may land on any of
    // them, so the walk backs up to the first. The argument must not be null.
    while (derivedFrom(child->Previous(), parentChainage)) {
        child = child->Previous();
    }
    // An independent vertex (a string intersection's bell-mouth) stays where
    // it was laid, also where its chainage meets the parent's.
    while (child &&
           (child->m_code == kIndependentVertex || deriveOne(parentVertex, *child, dropInDescendants))) {
        CVertexEle* next = child->Next(false);
        // Tested after deriving, so a vertex matched by chainage alone is still placed once,
        // without carrying on to its neighbours.
        if (!derivedFrom(child, parentChainage) || !derivedFrom(next, parentChainage)) {
            break;
        }
        child = next;
    }
}

void dbfRemoveLoops(UI_LIST& vertices) {
    if (vertices.Count() < 4) {
        return;
    }
    CVertexEle* p = static_cast<CVertexEle*>(vertices.First())->Next(false);
    CVertexEle* q = p ? p->Next(false) : nullptr;
    while (q) {
        CVertexEle* loopLast = nullptr;
        if (CVertexEle* end = loopEnd(*p, *q, loopLast)) {
            // If the segment from vertex 6 to 7 crosses the one from 2 to 3, vertices 6, 5 and 4
            // are dropped. Vertices 3 and 7 stay, and the search goes on from 7.
            for (CVertexEle* v = loopLast; v && v != q; v = v->Previous()) {
                v->m_active = 0;
            }
            q = end;
        }
        p = q;
        q = q->Next(false);
    }
}
