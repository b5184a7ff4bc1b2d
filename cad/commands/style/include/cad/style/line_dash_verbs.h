#pragma once
// SETLINEDASH: one line type of the library's table defined from prompts
// (number, name, repeat factors, dash values); SETLNSTY, its retired form.

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;

// 0 when the type was set; -1 for the symbol line style (240) or when the
// table finds no room.
CAD_EXPORT std::int32_t cadEditLineStyles(tCadEngine& engine);
// Says once per run that SETLINEDASH takes its place; always -1.
CAD_EXPORT std::int32_t cadObsoleteLineStyle(tCadEngine& engine);
