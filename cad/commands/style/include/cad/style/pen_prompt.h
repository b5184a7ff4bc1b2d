#pragma once
// The drawing's pen prompt: a running macro or typed-ahead input answers
// "Enter new pen" in the prompt line (unless dialogOnly), the user in the pen
// dialog; the full dialog also offers the logical pens and the colour-mode
// switch.

#include <cstdint>

#include "cad/base/cad_export.h"

class tDrawingDocument;

CAD_EXPORT void cadChoosePenFor(tDrawingDocument& engine, std::int32_t& pen, int dialogOnly);
CAD_EXPORT void cadChoosePenDialogFor(tDrawingDocument& engine, std::int32_t& pen, int dialogOnly);
