#pragma once
// The plot-file import of the CAD window: an HP-GL or HP-GL/2 file's lines,
// arcs and labels added to the window's drawing through its immediate adds,
// on the current layer and object, in the pens and line types the file
// selects; then the share of instructions recognised is shown.

#include "cad/base/cad_export.h"

class CCadWindow;

// 0 after a conversion (also one stopped with Escape), -1 when the file cannot be opened.
CAD_EXPORT int cadImportHpgl(const char* path, CCadWindow* window);
// Lets the import and export menu reach the import.
CAD_EXPORT void cadRegisterHpglImport();
