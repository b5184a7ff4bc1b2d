#pragma once
// Finding an object of the drawing by its name.

#include "cad/base/cad_export.h"

class tDrawingDocument;

// 1 when an object has exactly that name (case counts): the first such object
// in the walk's order becomes the current object, keeping its mark. 0 when
// no object has it.
CAD_EXPORT int cadFindObjectExact(tDrawingDocument& document, const char* name);
