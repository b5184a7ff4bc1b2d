#pragma once
// LINETOPOLY: chains of separate lines that meet end to end (exactly) turned
// into polylines, followed from a free end the user indicates, the lines taken
// deleted on request. Each chain is one undo step.

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;

// Polylines hold at most this many vertices; a longer chain continues in a
// new polyline that starts at the last vertex of the one before.
inline constexpr std::int32_t kMaxChainVertices = 2100;

// LINETOPOLY: chains until the start point entry is cancelled; 0.
CAD_EXPORT std::int32_t cadLineToPoly(tCadEngine& engine);
