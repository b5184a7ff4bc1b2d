#pragma once
// The polylines a drawn line crosses, nearest its first point first, and
// their conversion at heights rising from one to the next. Points are the
// window's world points (x across, y up).

#include <utility>

#include "core/geometry_records.h"
#include "point_element.h"
#include "poly_to_dtm_geometry.h"

class UI_LIST;

// A crossed polyline's element, with the polyline as the search read it: it
// is converted from that read, as a pick at the crossed edge's start could
// take another polyline through the same corner.
class CrossedPolyline : public PointElement {
public:
    CrossedPolyline(PolylineRead line, const PNT_2D_record& point, double distance)
        : PointElement(point, distance), m_line(std::move(line)) {}

    PolylineRead m_line;
};

// -1, 0 or 1 as the first element's distance lies below, at or above the second's.
int terrainCompareCrossingDistance(void* first, void* second);
// For each visible polyline the segment p-q crosses, a CrossedPolyline of the
// start vertex of the crossed edge nearest p and that crossing's distance
// from p, in order of distance.
void terrainFindCrossedPolylines(PNT_2D_record p, PNT_2D_record q, UI_LIST& list);
// Ends the hook, then asks the heights and converts the crossed polylines.
void terrainPolyToDTMCrossing(PNT_2D_record p, PNT_2D_record q);
