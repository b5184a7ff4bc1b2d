#pragma once
// An arc edge of a hatch boundary list: start point, centre and end point,
// and the directions of its two ends seen from the centre.

#include "cad/base/cad_export.h"
#include "cad/base/cad_vector.h"
#include "core/ui_list.h"

class CAD_EXPORT HatchEdgeEl : public UI_ELEMENT {
public:
    HatchEdgeEl(const CadVector& start, const CadVector& centre, const CadVector& end)
        : m_start(start), m_centre(centre), m_end(end) {}

    const CadVector& Start() const { return m_start; }
    const CadVector& Centre() const { return m_centre; }
    const CadVector& End() const { return m_end; }

    // Direction from the centre to the start point, degrees in -180 to 180.
    double StartAngle() const;
    // Direction from the centre to the end point, degrees in -180 to 180.
    double EndAngle() const;

private:
    CadVector m_start;
    CadVector m_centre;
    CadVector m_end;
};
