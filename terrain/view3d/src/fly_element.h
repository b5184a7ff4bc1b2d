#pragma once
// A control point of the fly-through path: where the camera passes, at what
// eye level, and the distance the view shows there (a road chainage, or the
// plan length of a clicked route so far).

#include "core/ui_list.h"

class FlyElement : public UI_ELEMENT {
public:
    FlyElement(double distance, double x, double y, double eyeLevel)
        : m_distance(distance), m_x(x), m_y(y), m_eyeLevel(eyeLevel) {}

    FlyElement* NextPoint() const { return static_cast<FlyElement*>(Next()); }

    double m_distance;
    double m_x;         // survey x
    double m_y;         // survey y
    double m_eyeLevel;  // ground level + eye height
};
