#pragma once
// Where a drawn line crosses a polyline, and the crossed polylines' order,
// nearest the line's first point first. Points are the window's world
// points (x across, y up).

#include <utility>

#include "core/geometry_records.h"
#include "point_element.h"
#include "poly_to_dtm_geometry.h"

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
// The crossing of the segment p-q with the polyline nearest p: the start
// vertex of the crossed edge and the crossing's distance from p; false when
// p-q crosses no edge. A closed polyline's closing edge counts as any other.
bool polyNearestCrossing(const PolylineRead& line, PNT_2D_record p, PNT_2D_record q, PNT_2D_record& start,
                         double& distance);
