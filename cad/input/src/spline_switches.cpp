/*
 * Hands out one process-wide set of spline switches, whose arc mode the command flips between 0
 * and 1.
 */
#include "cad/input/spline_switches.h"

tSplineSwitches& cadSplineSwitches() {
    static tSplineSwitches switches;
    return switches;
}

std::int32_t cadSplineLineArcCommand(tDrawingDocument&) {
    tSplineSwitches& s = cadSplineSwitches();
    s.arcMode = s.arcMode != 0 ? 0 : 1;
    s.changeRequested = 1;
    return 0;
}
