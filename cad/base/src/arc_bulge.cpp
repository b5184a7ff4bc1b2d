#include "cad/base/arc_bulge.h"

#include <cmath>
#include <numbers>

#include "cad/base/angle_between.h"

void cadArcToBulge(const CadBulgeVertex& start, const CadBulgeVertex& centre, const CadBulgeVertex& end,
                   double* bulge) {
    if (!bulge)
        return;
    const int kind = centre.kind & 0xF;
    const bool clockwise = kind == kVertexClockwiseCentre;
    const bool counterClockwise = kind == kVertexCounterClockwiseCentre;
    double sweep = cadAngleBetween(start.x, start.y, centre.x, centre.y, end.x, end.y);
    // An angle against the arc's direction means the arc takes the long way
    // round: the rest of the full turn, swept the arc's way.
    if (sweep > 0 && clockwise)
        sweep -= 360.0;
    else if (sweep < 0 && counterClockwise)
        sweep += 360.0;
    double value = std::tan(sweep / 4.0 * std::numbers::pi / 180.0);
    if (std::abs(std::abs(value) - 1.0) < 0.001)
        value = clockwise ? -1.0 : 1.0;
    // Clockwise arcs bulge 0 or less, counter-clockwise ones 0 or more.
    if ((value < -1e-12 && counterClockwise) || (value > 1e-12 && clockwise))
        value = -value;
    *bulge = value;
}
