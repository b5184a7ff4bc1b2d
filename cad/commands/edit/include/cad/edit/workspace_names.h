#pragma once
// The object-name step of the go-to-workspace command: objects whose parent
// and object names match a selection text are put into the workspace (mark 1)
// and drawn highlighted.

#include <cstdint>

#include "cad/base/cad_export.h"
#include "cad/store/pattern_walk.h"

class tDrawingDocument;

// The walk record of the step. The selection text is "parent name" or a
// single name pattern (the drawing's current parent name then the parent
// pattern); see cadMatchParentName.
struct tWorkspaceNameWalk {
    tPatternWalk walk;
    const char* selection = "";
    std::int32_t count = 0;  // objects put into the workspace: the command's result
};

// Per object, the walk always going on: an object with elements whose
// names match and whose layer may be edited (shown, current or all layers
// open, not locked) gets mark 1, the virtual drawing marked changed when the
// mark was another, and is drawn highlighted and counted.
CAD_EXPORT void cadObjectNameMatches(tPatternWalk* walk);

