#pragma once
// The verb SYMBOL: symbols chosen from the symbol list and placed one after
// another, each put onto a nearby line and turned along it on request.

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;

// The number of symbols placed.
CAD_EXPORT std::int32_t cadSymbolCommand(tCadEngine& engine);
