#pragma once
// The verbs of the dimension defaults.

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;

// DIMPARM: asks every dimension default in the prompt line; marks the drawing
// modified; 0.
CAD_EXPORT std::int32_t cadDimensionParameters(tCadEngine& engine);
// DIMDEF: under a running macro or typed-ahead input DIMPARM's prompts, else
// the dimension settings dialog over the engine's window; marks the drawing
// modified; 0.
CAD_EXPORT std::int32_t cadDimensionDefaults(tCadEngine& engine);
