#pragma once
// Drawing the objects that do not lie on the current layer in the layer
// table's highlighting: all in pen 8 dashed, or each in its layer's pen,
// line type and width.

#include "cad/base/cad_export.h"

class tLayerTable;

// Puts the override pen of the highlighting mode in force for an object of
// the layer; false (nothing changed) in the XOR and selection modes, with
// highlighting off or for a layer outside the table.
CAD_EXPORT bool cadSetLayerOverridePen(const tLayerTable& layers, int layer, int mode);
