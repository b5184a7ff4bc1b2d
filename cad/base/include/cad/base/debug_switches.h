#pragma once
// The library's debug switches, one set per process; the window layer's
// "Debug" dialog (DEBUG99) sets them, the renderer and the store read them.

#include <cstdint>

#include "cad/base/cad_export.h"

struct tDebugSwitches {
    std::int32_t showVirtualDrawings = 0;  // outline each virtual drawing as a walk loads it
    std::int32_t debugPrinting = 0;        // debug lines and layout overlays (text boxes)
    std::int32_t focusRectTimer = 0;       // id of the flashing focus rectangle's timer, 0 when off
};

CAD_EXPORT tDebugSwitches& cadDebugSwitches();
