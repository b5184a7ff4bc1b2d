#pragma once
// The pen, width and symbol line style of the drawing's line and arc
// defaults: PEN, WIDTH and LINESYMBOL, and the pen prompt they share.

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;
class tDrawingDocument;

// Shows the prompt and lets the user choose a pen (the pen dialog when
// useDialog is set, else a typed answer; a running macro or typed-ahead input
// answers first); the standard prompt comes back. The pen chosen.
CAD_EXPORT std::int32_t PickPen(tDrawingDocument& engine, const char* prompt, std::int32_t pen, int useDialog,
                                int option);
// PEN: a pen of 0 to 256 becomes the defaults' pen; the pen chosen.
CAD_EXPORT std::int32_t cadPenCommand(tCadEngine& engine);
// WIDTH: the defaults' width, limited to 0..150 tenths of a millimetre; the width as a whole number.
CAD_EXPORT std::int32_t cadWidthCommand(tCadEngine& engine);
// LINESYMBOL: a block of the drawing and its repeat distance become the
// defaults' symbol line style; 0.
CAD_EXPORT std::int32_t cadLineSymbolCommand(tCadEngine& engine);
