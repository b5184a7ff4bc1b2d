#pragma once
// One cell of the graphical block menu: a block of the drawing inserted at
// the origin, drawn fitted and centred in the cell on white with its name
// below, by the current CAD window's renderer on the cell's device context;
// and the symbol dialogs' graphic menus of blocks and symbols.

#include "cad/base/cad_export.h"

class CDC;

// Nothing without a current CAD window or for a block the drawing lacks.
CAD_EXPORT void cadDrawBlockCell(CDC* cell, int left, int top, int right, int bottom, int block);
