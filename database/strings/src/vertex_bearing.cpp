#include "vertex_bearing.h"

#include <numbers>

#include "core/survey_functions.h"
#include "database/strings/string_records.h"

double dbfVertexBearing(const CVertexEle& from, const CVertexEle& to) {
    const double bearing = coreGetAngle(to.m_y - from.m_y, to.m_x - from.m_x);
    return bearing < -1e-12 ? bearing + 2.0 * std::numbers::pi : bearing;
}
