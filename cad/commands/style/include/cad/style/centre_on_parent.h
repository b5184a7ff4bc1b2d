#pragma once
// Places a dialog in the middle of its parent window.

#include "cad/base/cad_export.h"

class CWnd;

// Moves a dialog to the centre of its parent (of the screen without one).
CAD_EXPORT void cadCentreOnParent(CWnd& dialog);
