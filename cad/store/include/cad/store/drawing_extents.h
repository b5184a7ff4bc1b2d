#pragma once
// The extents of what a drawing holds, for the zoom to all or to the
// selection and the preview: unions of the stored extents of objects that
// hold at least one element. An empty result is CadRect::Empty() (left 9.9e100).

#include "cad/base/cad_export.h"
#include "cad/base/cad_rect.h"

class tDrawingDocument;

// Every object with an element; with visibleLayersOnly only those on visible layers.
CAD_EXPORT CadRect cadObjectsExtents(tDrawingDocument& document, bool visibleLayersOnly);
// Every object with an element, whatever its layer.
CAD_EXPORT CadRect cadGetDrawingExtents(tDrawingDocument& document);
// The elements of the selection: those with selection mark 1 in objects of mark 1.
CAD_EXPORT CadRect cadSelectionExtents(tDrawingDocument& document);

// The extents of every block, then of every object, recomputed from their
// elements; the drawing of an object whose extents moved is marked changed.
CAD_EXPORT void cadRecomputeAllExtents(tDrawingDocument& document);
