#pragma once
// One cell of the graphical symbol menu: the symbol of the loaded symbol file
// drawn fitted and centred in the cell, on white, with its name below, by the
// current CAD window's renderer on the cell's device context.

#include <cstdint>

#include "cad/base/cad_export.h"
#include "platform/win/windefs.h"

class CDC;

// Nothing without a current CAD window; "Symbol not found in symbol file..
// enter a new symbol file" when the symbol cannot be read.
CAD_EXPORT void cadDrawSymbolCell(CDC* cell, const RECT& rect, std::int16_t symbol);
