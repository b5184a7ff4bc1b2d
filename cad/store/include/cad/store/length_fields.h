#pragma once
// Length fields of dialogs: a drawing length shown and typed in the drawing's
// world units (feet and inches in feet-and-inch drawings).

#include "cad/base/cad_export.h"

class CWnd;
class tDrawingDocument;

// The field's first 100 characters read as a length of the drawing, in
// drawing units; 0 when they are not one.
CAD_EXPORT double cadGetDlgItemLength(const CWnd& dialog, int control, const tDrawingDocument& document);
// Writes a length in drawing units as the drawing shows lengths.
CAD_EXPORT void cadSetDlgItemLength(CWnd& dialog, int control, double length,
                                    const tDrawingDocument& document);
