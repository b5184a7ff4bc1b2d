#pragma once
// The circular spline's switches, process-wide: whether its next segment is
// an arc or a line, and whether the user asked to change that.

#include <cstdint>

#include "cad/base/cad_export.h"

class tDrawingDocument;

struct tSplineSwitches {
    std::int16_t arcMode = 1;
    std::int16_t changeRequested = 0;
};
CAD_EXPORT tSplineSwitches& cadSplineSwitches();

// The verb SPNLINEARC: the next segment is a line instead of an arc, or back,
// and the change is requested; 0.
CAD_EXPORT std::int32_t cadSplineLineArcCommand(tDrawingDocument& engine);
