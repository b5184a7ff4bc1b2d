// A bell-mouth's levels: the vertical profile of an intersection edge from
// its first point's height to its last's, leaving the side road and
// entering the main road at the curve layout's grades.

#include "intersections/edge_profile.h"
#include "intersections/road_intersection.h"
#include "intersections/string_lists.h"

void CRoadIntersection::ProfileBellMouth(UI_LIST& points, const CURVELAYOUT& layout) {
    const CVertexEle* first = intersectionFirst(points);
    const CVertexEle* last = intersectionLast(points);
    if (first == nullptr || last == nullptr)
        return;
    const EDGEPROFILE profile = EdgeProfile(last->m_chainage - first->m_chainage, first->m_z, last->m_z,
                                            -layout.leadInGrade, layout.leadOutGrade);
    for (auto* v = static_cast<CVertexEle*>(points.First()); v != nullptr; v = v->Next(true))
        v->m_z = EdgeLevel(v->m_chainage, profile);
}
