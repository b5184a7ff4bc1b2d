// The placement transform of a group: a stretch of the horizontal steps and a
// shear of the vertical ones, set so that a kerb's back lands on a target.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/geometry_numeric.h"
#include "database/road/kerb_group.h"

namespace {

constexpr double kZero = 1e-12;

bool IsZero(double v) {
    return std::fabs(v) <= kZero;
}

// An angle of 0 or a right angle leaves the steps as they are.
bool Applies(double angle) {
    return !IsZero(angle) && !coreNear(angle, std::numbers::pi / 2);
}

}  // namespace

void CKerbGroup::ApplyTransform(PNT_2D_record& step) const {
    if (Applies(m_stretchAngle))
        step.x /= std::cos(m_stretchAngle);
    if (Applies(m_shearAngle))
        step.y += std::tan(m_shearAngle) * step.x;
}

void CKerbGroup::SetTransform(PNT_2D_record target, int kerbNumber) {
    m_shearAngle = 0;
    m_stretchAngle = 0;
    if (IsZero(target.x) && IsZero(target.y))
        return;
    // The back of kerb's position from the start point: the steps up to the
    // first flagged one, or all of them.
    PNT_2D_record sum{0, 0};
    PNT_2D_record step;
    int flag = 0;
    for (int i = 1; GetKerbGeom(kerbNumber, i, step, flag); ++i) {
        sum.x += step.x;
        sum.y += step.y;
        if (flag)
            break;
    }
    if (IsZero(sum.x) && IsZero(sum.y))
        return;
    if (coreNear(sum.x, target.x) && coreNear(sum.y, target.y))
        return;
    if (IsZero(target.x))
        return;
    m_shearAngle = std::atan((target.y - sum.y) / target.x);
    const double ratio = sum.x / target.x;
    if (ratio >= -1 - coreTolerance(-1) && ratio <= 1 + coreTolerance(1))
        m_stretchAngle = std::acos(std::clamp(ratio, -1.0, 1.0));
}
