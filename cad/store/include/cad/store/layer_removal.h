#pragma once
// Deleting one layer from a drawing: the objects on it are erased and
// removed, block members on it move to layer 0, and every higher layer index
// (of objects, block members and the current layer) moves down by one with
// the table.

#include "cad/base/cad_export.h"

class tDrawingDocument;

// The layer must exist and not be the current layer; the caller refreshes
// the layer controls.
CAD_EXPORT void cadRemoveLayer(tDrawingDocument& engine, int layer);
