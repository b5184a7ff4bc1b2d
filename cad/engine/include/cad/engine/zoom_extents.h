#pragma once
// What the zoom to extents zooms to: the selection's extents, or the objects
// on visible layers widened by the box the host adds to zoom-all.

#include "cad/base/cad_export.h"
#include "cad/base/cad_rect.h"

class tCadEngine;

// With selected: the extents of the selection (empty when nothing is
// selected). Otherwise the objects with an element on visible layers, widened
// by the host's zoom-all limits while they are in force. Empty: left 9.9e100.
CAD_EXPORT CadRect cadGetZoomExtents(tCadEngine& engine, bool selected);
