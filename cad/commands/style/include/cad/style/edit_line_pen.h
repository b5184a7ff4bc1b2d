#pragma once
// EDITLP: the line type, pen and width of lines and arcs changed, either of
// every matching one of the working objects or of picked elements. It lives
// with the styles because a symbol line type asks for its line symbol here.

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;

// 0; -1 when the first question is cancelled.
CAD_EXPORT std::int32_t cadEditLinePen(tCadEngine& engine);
