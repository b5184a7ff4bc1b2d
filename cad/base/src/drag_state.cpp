#include "cad/base/drag_state.h"

#include <cmath>

tDragState& cadDragState() {
    static tDragState state;
    return state;
}

void cadApplyShiftConstraint(double& x, double& y, bool shiftDown) {
    const tDragState& drag = cadDragState();
    if (!shiftDown)
        return;
    const double ax = drag.anchorX, ay = drag.anchorY;
    if (drag.mode == kDragScale) {
        // Uniform scaling: both factors become their mean.
        const double rx = drag.referenceX - ax, ry = drag.referenceY - ay;
        double fx = std::abs(rx) < 10 ? 1 : (x - ax) / rx;
        double fy = std::abs(ry) < 10 ? 1 : (y - ay) / ry;
        if (fx == 0)
            fx = 1;
        if (fy == 0)
            fy = 1;
        if (fx == 1 || fy == 1)
            return;
        const double s = (fx + fy) / 2;
        x = ax + rx * s;
        y = ay + ry * s;
    } else if (drag.mode == kDragMoveSelection || drag.mode == kDragHandle) {
        // Only the larger displacement from the anchor is kept.
        if (std::abs(y - ay) < std::abs(x - ax))
            y = ay;
        else
            x = ax;
    }
}
