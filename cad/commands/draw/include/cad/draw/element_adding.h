#pragma once
// The adding of elements belongs to the engine; the drawing commands add
// the macro-undo switch's verb.

#include <cstdint>

#include "cad/base/cad_export.h"
#include "cad/engine/element_adding.h"

class tCadEngine;

// SETMACUNDO: the previous switch.
CAD_EXPORT std::int32_t cadSetMacroUndoCommand(tCadEngine& engine);
