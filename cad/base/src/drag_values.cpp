#include "cad/base/drag_values.h"

#include <cmath>

#include "cad/base/drag_state.h"

namespace {

constexpr double kDegree = 57.29577951308232;
// Below this span (drawing units) between anchor and reference a direction keeps its size.
constexpr double kShortestSpan = 10.0;

double Factor(double to, double from) {
    if (std::abs(from) < kShortestSpan)
        return 1;
    const double f = to / from;
    return f == 0 ? 1 : f;
}

}  // namespace

void cadDragScaleFactors(const tDragState& drag, double px, double py, double& fx, double& fy) {
    fx = fy = 1;
    if (drag.window == nullptr)
        return;
    fx = Factor(px - drag.anchorX, drag.referenceX - drag.anchorX);
    fy = Factor(py - drag.anchorY, drag.referenceY - drag.anchorY);
}

void cadDragMoveOffset(const tDragState& drag, double px, double py, double& dx, double& dy) {
    dx = dy = 0;
    if (drag.window == nullptr)
        return;
    dx = px - drag.anchorX;
    dy = py - drag.anchorY;
}

double cadDragRotateAngle(const tDragState& drag, double px, double py) {
    if (drag.window == nullptr)
        return 0;
    const double a0 = std::atan2(drag.referenceY - drag.anchorY, drag.referenceX - drag.anchorX) * kDegree;
    double a1 = std::atan2(py - drag.anchorY, px - drag.anchorX) * kDegree;
    if (a0 > a1)
        a1 += 360;
    return a1 - a0;
}

void cadDragScalePoint(const tDragState& drag, double fx, double fy, double& x, double& y) {
    x = drag.anchorX + (drag.referenceX - drag.anchorX) * fx;
    y = drag.anchorY + (drag.referenceY - drag.anchorY) * fy;
}

void cadDragMovePoint(const tDragState& drag, double dx, double dy, double& x, double& y) {
    x = drag.anchorX + dx;
    y = drag.anchorY + dy;
}

void cadDragRotatePoint(const tDragState& drag, double px, double py, double degrees, double& x, double& y) {
    const double a0 = std::atan2(drag.referenceY - drag.anchorY, drag.referenceX - drag.anchorX);
    const double r = std::hypot(px - drag.anchorX, py - drag.anchorY);
    x = drag.anchorX + r * std::cos(a0 + degrees / kDegree);
    y = drag.anchorY + r * std::sin(a0 + degrees / kDegree);
}
