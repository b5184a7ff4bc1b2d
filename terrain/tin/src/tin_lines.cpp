// Forcing a line into the mesh as constrained edges: existing edges along it
// are taken over, edges across it deleted, and the polygons either side
// triangulated again.

#include "tin_edges.h"
#include "tin_engine.h"
#include "tin_predicates.h"

namespace {

// The line from a towards b, re-anchored at every vertex reached along it.
struct Course {
    TINPOINT from;
    TINLINE line;
    double dx = 0;
    double dy = 0;

    Course(const TINPOINT& a, const TINPOINT& b)
        : from(a), line(tinLineThrough(a, b)), dx(b.x - a.x), dy(b.y - a.y) {}

    // On the line, ahead of its anchor and not beyond its end: a vertex within
    // the tolerance of the line past the end would carry the line past it.
    bool Ahead(const TINPOINT& p) const {
        const double along = (p.x - from.x) * dx + (p.y - from.y) * dy;
        return tinOnLine(line, p) && along > 0 && along <= dx * dx + dy * dy;
    }
};

// Turns e around its origin to the edge the line leaves by: one along the
// line, or the first of the two edges the line passes between. False when
// the turn comes back to where it began.
bool FindWayOut(TINEDGE& e, const Course& course, const TINPOINT& a, const TINPOINT& b) {
    const std::int32_t start = e.self;
    for (;;) {
        const TINPOINT dest = tinDest(e);
        if (course.Ahead(dest))
            return true;
        const TINEDGE next = tinOnext(e);
        const TINPOINT nextDest = tinDest(next);
        if (course.Ahead(nextDest)) {
            e = next;
            return true;
        }
        if (tinTriArea(dest, b, a) >= 0 && tinTriArea(nextDest, b, a) < 0)
            return true;
        e = next;
        if (e.self == start)
            return false;
    }
}

// Walks the triangles the line crosses from the one left of e to the next
// vertex on it, changing nothing; false when a constrained edge is crossed.
// The same edges as CrossToNextVertex meets, in the same order.
bool CrossingIsClear(const TINEDGE& e, const Course& course) {
    TINEDGE side = tinLnext(e);
    for (;;) {
        const TINPOINT v = tinDest(side);
        if (tinOnLine(course.line, v))
            return true;
        if (tinLeftOfLine(course.line, v)) {
            if (tinIsConstrained(side) != 0)
                return false;
            side = tinLnext(tinSym(side));
        } else {
            side = tinLnext(side);
        }
    }
}

// The line crosses the triangle left of e: edges across it are deleted until
// a vertex V on it closes the polygon, which is joined to Org(e) by a
// constrained edge and triangulated on both sides. e leaves from V after.
// False, before anything is deleted, when a constrained edge is in the way:
// a polygon left open would send the next line round it for ever.
bool CrossToNextVertex(TINMESH& mesh, TINEDGE& e, const Course& course) {
    if (!CrossingIsClear(e, course))
        return false;
    TINEDGE c = e;
    for (;;) {
        const TINEDGE side = tinLnext(c);
        const TINPOINT v = tinDest(side);
        if (tinOnLine(course.line, v)) {
            const TINEDGE back = tinLnext(side);
            if (tinLnext(back).self == e.self) {
                tinMarkConstrained(back);
                e = tinSym(side);
                return true;
            }
            const TINEDGE m = tinConnect(mesh, side, e);
            tinMarkConstrained(m);
            tinRetriangulate(mesh, tinLnext(m));
            tinRetriangulate(mesh, tinOprev(tinReread(m)));
            // The legalisations may have swapped any other edge at V.
            e = tinReread(m);
            return true;
        }
        if (tinLeftOfLine(course.line, v)) {
            tinDeleteEdgeKeepStart(mesh, side);
            c = tinReread(c);
            e = tinReread(e);
        } else {
            c = side;
        }
    }
}

}  // namespace

int tinInsertLine(TINMESH& mesh, const TINPOINT& pointA, const TINPOINT& pointB) {
    const TINEDGE eA = tinInsertSite(mesh, pointA, kTinCoincidence);
    TINPOINT a;
    if (eA.self != -1)
        a = tinOrg(eA);
    const TINEDGE eB = tinInsertSite(mesh, pointB, kTinCoincidence);
    if (eA.self == -1 || eB.self == -1)
        return 0;
    const TINPOINT b = tinOrg(eB);
    mesh.startingEdge = eA.self;
    TINEDGE e = tinLocate(mesh, a);
    if (e.self == -1)
        return 0;
    if (!tinSamePoint(a, tinOrg(e)))
        e = tinSym(e);
    if (!tinSamePoint(a, tinOrg(e)))
        return 0;
    if (tinSamePoint(a, b))
        return 0;
    Course course(a, b);
    while (e.data != b.self) {
        if (!FindWayOut(e, course, a, b))
            return 0;
        const TINPOINT dest = tinDest(e);
        if (tinOnLine(course.line, dest)) {
            tinMarkConstrained(e);
            a = dest;
            if (tinSamePoint(a, b))
                return 1;
            course = Course(a, b);
            e = tinOnext(tinSym(e));
        } else if (!CrossToNextVertex(mesh, e, course)) {
            return 0;
        }
    }
    return 1;
}

void tinDeleteEdgeKeepStart(TINMESH& mesh, const TINEDGE& e) {
    if (tinGetEdge(mesh.startingEdge).quad == e.quad) {
        const TINEDGE next = tinOnext(e);
        mesh.startingEdge = next.self == e.self ? tinDnext(e).self : next.self;
    }
    tinDeleteEdge(tinGetQuadEdge(e.quad));
}
