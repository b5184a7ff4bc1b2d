#pragma once
// The selection as the drawing stores it: the mark of every object and the
// selection mark of every element.

#include "cad/base/cad_export.h"

class tDrawingDocument;

// Nothing of the drawing stays selected: every object's mark and every
// element's selection mark become 0.
CAD_EXPORT void cadClearSelectionMarks(tDrawingDocument& engine);
