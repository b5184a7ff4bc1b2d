#pragma once
// Changing the pen colours: a native pen's colour (SETCOLOR) and the colour
// mode (SETACADCOLORMODE). Every change rebuilds the pen table at once and
// repaints the view with its colour box.

#include <cstdint>

#include "cad/base/cad_export.h"
#include "platform/win/windefs.h"

class tCadEngine;
class tCadView;

// Sets native pen 1 to 15 to colour: 0, or -1 after the error box (AutoCAD-compatible
// mode, or a pen out of range) with nothing changed. CAD.INI is written at once.
CAD_EXPORT int cadSetPenColour(tCadEngine& engine, int pen, COLORREF colour);
// After the pen table changed: the view's colour box, view-changed flag and a
// repaint with erasing (nothing without a view).
CAD_EXPORT void cadPenColoursChanged(tCadView* view);

// SETCOLOR: "Pens color to set" (held to 0 to 15), then "Enter RGB values (0-255) each"
// (each part taken to its low eight bits).
CAD_EXPORT std::int32_t cadSetColourCommand(tCadEngine& engine);
// SETACADCOLORMODE: the colour mode and the (unused) keep-colours answer; the mode.
CAD_EXPORT std::int32_t cadSetAcadColourModeCommand(tCadEngine& engine);
