#pragma once
// What the macro setting verbs share with those registered in higher layers:
// the layer question (SETLAYERDEF of the window first makes a layer current)
// and the question of a 16-bit setting.

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;
class tLayerDef;

// Asks "Layer Visibility, Lock and Linetype", "Layer pen", "Layer line width
// and magnification" and "Layer magnification Y", each defaulting to the
// entry's value, and sets the entry; both magnifications take the first one
// (a layer's magnifications are always equal). Marks the drawing modified.
CAD_EXPORT void cadAskLayerDefinition(tCadEngine& engine, tLayerDef& layer);

// Asks a 16-bit setting of a record (the answer's default its value), stores
// the answer and returns the value it had.
CAD_EXPORT std::int16_t cadAskSettingShort(tCadEngine& engine, std::uint8_t* record, std::int32_t offset,
                                           const char* prompt);
