#pragma once
// A list element of the point commands: one plan point and one value that
// the list is ordered by (a crossing polyline's start vertex and its
// distance along the crossing line).

#include "core/geometry_records.h"
#include "core/ui_list.h"

class PointElement : public UI_ELEMENT {
public:
    PointElement(const PNT_2D_record& point, double value) : m_point(point), m_value(value) {}

    PNT_2D_record m_point;
    double m_value;
};
