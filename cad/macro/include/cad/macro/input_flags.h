#pragma once
// Library-wide input flags that command dispatch reads and clears.

#include <cstdint>

#include "cad/base/cad_export.h"

// 0 none, 2 stop: Escape was pressed or a verb started during a redraw.
extern CAD_EXPORT std::int32_t cadAbortFlag;
// A point request in a special mode; cleared when a verb returns.
extern CAD_EXPORT std::int32_t cadPendingPointMode;
