#pragma once
// The cursor position in world coordinates as the user sees them: rounded
// to the decimals of the drawing's coordinates.

#include "cad/base/cad_export.h"

class tDrawingDocument;

CAD_EXPORT void cadGetCursorWorld(tDrawingDocument& engine, double* x, double* y);
