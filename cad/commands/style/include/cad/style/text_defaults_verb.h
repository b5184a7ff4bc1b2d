#pragma once
// TEXTDEF: the drawing's text defaults edited in the text defaults dialog.

#include <cstdint>

#include "cad/base/cad_export.h"

class tDrawingDocument;

// Runs the dialog on a copy of the text-default record; OK stores the copy
// and marks the drawing changed, Cancel changes nothing. 0; -1 while no
// text defaults dialog is registered (said as a command not available yet).
CAD_EXPORT std::int32_t cadTextDefaultsCommand(tDrawingDocument& engine);
