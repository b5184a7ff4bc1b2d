#include "cad/base/hatch_edge_el.h"

#include <cmath>
#include <numbers>

namespace {

double DirectionDegrees(const CadVector& from, const CadVector& to) {
    return std::atan2(to.y - from.y, to.x - from.x) * 180.0 / std::numbers::pi;
}

}  // namespace

double HatchEdgeEl::StartAngle() const {
    return DirectionDegrees(m_centre, m_start);
}

double HatchEdgeEl::EndAngle() const {
    return DirectionDegrees(m_centre, m_end);
}
