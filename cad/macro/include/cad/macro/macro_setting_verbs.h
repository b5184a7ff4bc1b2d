#pragma once
// The macro setting verbs' layer question, shared with the layer verbs of the
// window (SETLAYERDEF, which first makes a layer current).

#include "cad/base/cad_export.h"

class tCadEngine;
class tLayerDef;

// Asks "Layer Visibility, Lock and Linetype", "Layer pen", "Layer line width
// and magnification" and "Layer magnification Y", each defaulting to the
// entry's value, and sets the entry; both magnifications take the first one
// (a layer's magnifications are always equal). Marks the drawing modified.
CAD_EXPORT void cadAskLayerDefinition(tCadEngine& engine, tLayerDef& layer);
