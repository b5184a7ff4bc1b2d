#pragma once
// UNDO and REDO: the newest step of one list put back, the objects' present
// states kept as one step of the other.

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;

// 0, or -1 with "Undo is empty" when there is nothing to undo.
CAD_EXPORT std::int32_t cadUndo(tCadEngine& engine);
// 0, or -1 with "Redo is empty" when there is nothing to redo.
CAD_EXPORT std::int32_t cadRedo(tCadEngine& engine);
