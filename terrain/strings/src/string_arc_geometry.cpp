/*
 * Finds circle centres and turning senses from plan points, and works a child vertex's position
 * back into the offset record that yields it. stringsChildFromPosition walks the inside of a range
 * and passes each vertex to stringsChildVertexFromPosition, which looks up the parent vertex by
 * chainage and measures against its unit offset. Records change in place in the list.
 */
#include "string_arc_geometry.h"

#include <cmath>
#include <numbers>

#include "bank_directions.h"
#include "core/ui_list.h"
#include "database/strings/derived_strings.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "string_range.h"

void stringsCircleCentre(PNT_2D_record& centre, const PNT_2D_record& p1, const PNT_2D_record& p2,
                         const PNT_2D_record& p3) {
    const double det = 2 * ((p2.x - p1.x) * (p3.y - p2.y) - (p2.y - p1.y) * (p3.x - p2.x));
    // Cleared before the points are squared below, so centre must not be the same object as one of
    // them.
    centre = {0, 0};
    if (std::fabs(det) <= 1e-12)
        return;
    const double s1 = p1.x * p1.x + p1.y * p1.y;
    const double s2 = p2.x * p2.x + p2.y * p2.y;
    const double s3 = p3.x * p3.x + p3.y * p3.y;
    centre.x = (s1 * (p2.y - p3.y) + s2 * (p3.y - p1.y) + s3 * (p1.y - p2.y)) / det;
    centre.y = (s1 * (p3.x - p2.x) + s2 * (p1.x - p3.x) + s3 * (p2.x - p1.x)) / det;
}

// Sign of the cross product of the two radii: about (0, 0), from (0, 1) to (1, 0) gives -1, so
// true. Points half a turn apart give 0, also true.
bool stringsOrientation(const PNT_2D_record& c, const PNT_2D_record& p1, const PNT_2D_record& p2) {
    return (p1.x - c.x) * (p2.y - c.y) - (p1.y - c.y) * (p2.x - c.x) <= 1e-12;
}

bool stringsArcDirection(const PNT_2D_record& centre, const PNT_2D_record& previous, const PNT_2D_record& vertex) {
    const double ux = vertex.x - centre.x, uy = vertex.y - centre.y;
    // Adding the radius to the step leaves the sign of the cross product unchanged. Centre (0, 0),
    // previous (1, 0), vertex (0, 1): w is (-1, 2), the result about 0.45, so false.
    const double wx = ux + vertex.x - previous.x, wy = uy + vertex.y - previous.y;
    const double u = std::hypot(ux, uy), w = std::hypot(wx, wy);
    if (u <= 1e-12 || w <= 1e-12)
        return true;
    return (ux / u) * (wy / w) - (uy / u) * (wx / w) <= 1e-12;
}

CVertexEle* stringsActiveVertexAt(UI_LIST& parent, double chainage) {
    for (UI_ELEMENT* e = parent.First(); e != nullptr; e = e->Next()) {
        auto* p = static_cast<CVertexEle*>(e);
        // The match is exact, with no tolerance: a chainage that differs by rounding finds
        // nothing.
        if (p->m_active != 0 && p->m_chainage == chainage)
            return p;
    }
    return nullptr;
}

PNT_2D_record stringsUnitOffset(CVertexEle& parentVertex, char code) {
    const double c = parentVertex.m_chainage;
    const PNT_2D_record unit = dbfOffsetCoord(&parentVertex, c, 1, c, 1, code, 0, false);
    return {unit.x - parentVertex.m_x, unit.y - parentVertex.m_y};
}

bool stringsChildVertexFromPosition(CVertexEle& vertex, UI_LIST& parent, int side) {
    if (vertex.m_vertexRef == kNoVertexRef)
        return false;
    CVertexEle* at = stringsActiveVertexAt(parent, vertex.m_vertexRef);
    if (at == nullptr)
        return false;
    // The family's own placement of a unit offset: its direction, and the
    // mitre it stretches offsets by at a corner.
    const PNT_2D_record unit = stringsUnitOffset(*at, vertex.m_code);
    const double ux = unit.x, uy = unit.y;
    const double stretch = std::hypot(ux, uy);
    const double dx = vertex.m_x - at->m_x, dy = vertex.m_y - at->m_y;
    const double d = std::hypot(dx, dy);
    if (stretch <= 1e-12)
        return false;
    // dbfOffsetCoord puts the offset at (sin, cos) of its direction.
    const double base = std::atan2(ux, uy);
    const double wanted = d <= 1e-12 ? base : std::atan2(dx, dy);
    // A negative offset points the opposite way, hence the half turn on the left. With unit (1, 0)
    // and the vertex at (-3, 0) from its parent, skew is 0 and offset -3.
    double skew = side == 1 ? wanted - base : wanted + std::numbers::pi - base;
    skew = stringsNormalDirection(skew);
    // The mitre is divided out: distance 5 at stretch 1.25 stores 4.
    const double offset = d / stretch;
    vertex.m_offset = static_cast<float>(side == 1 ? offset : -offset);
    vertex.m_angle = static_cast<float>(skew);
    vertex.m_heightChange = static_cast<float>(vertex.m_z - at->m_z);
    vertex.m_grade = 0;
    vertex.m_grade2 = 0;
    return true;
}

int stringsChildFromPosition(UI_LIST& vertices, UI_LIST& parent, bool ring, bool forward, int i1, int i2,
                             int side) {
    // One inner vertex no parent vertex holds would go back at the next
    // recalculation: then none is kept.
    int changed = 0;
    CStringRangeWalk walk(vertices, i1, i2, forward, ring);
    // Next comes before the first use and AtEnd stops the loop, so the vertices at i1 and i2 stay
    // untouched.
    for (CVertexEle* v = walk.Next(); v != nullptr && !walk.AtEnd(); v = walk.Next()) {
        if (!stringsChildVertexFromPosition(*v, parent, side))
            return 0;
        changed = 1;
    }
    return changed;
}
