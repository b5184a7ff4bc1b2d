/*
 * Gives a string vertex its height by the chosen method, and finds the list position of the vertex
 * nearest a pick by walking the whole list.
 */
#include "strings_vertices.h"

#include <cmath>

#include "core/geometry_numeric.h"
#include "database/road/ground_sections.h"
#include "database/strings/string_records.h"
#include "terrain_families.h"

double stringsVertexHeight(CVertexEle& vertex) {
    const StringSettings& s = terrainFamilies().strings;
    switch (s.heightMode) {
    case kStringHeightZero:
        vertex.m_z = 0;
        break;
    case kStringHeightFixed:
        vertex.m_z = s.fixedHeight;
        break;
    case kStringHeightSurface:
        // The database's plan points are across (its y) first.
        vertex.m_z = dbfCalcHeight(vertex.m_y, vertex.m_x, s.surface, s.heightSearch) + s.constant;
        break;
    case kStringHeightOwn:
        // Added to the height already held, so a second call adds it again: 10 with a constant of
        // 1.5 gives 11.5, then 13.
        vertex.m_z += s.constant;
        break;
    default:
        vertex.m_z = 0;
        break;
    }
    return vertex.m_z;
}

int stringsNearestVertexIndex(const PNT_2D_record& point, UI_LIST& vertices) {
    int nearest = -1;
    double best = 0;
    int index = 0;
    for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr; v = v->Next(true), ++index) {
        // The point is across first, the vertex holds across in m_y: a pick at (30, 5) falls on
        // the vertex with m_x 5 and m_y 30.
        const double distance = std::hypot(v->m_y - point.x, v->m_x - point.y);
        // Equal within the last bits keeps the first one found.
        if (nearest < 0 || distance < best - coreTolerance(best)) {
            nearest = index;
            best = distance;
        }
    }
    return nearest;
}
