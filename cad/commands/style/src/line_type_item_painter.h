#pragma once
// The painting of one item of the line-type lists, shared by the dialogs'
// combo, the grid cell's drop list and the grid cell itself.

#include <cstdint>

#include "platform/ui/controls.h"

class tCadEngine;

// The engine of the current CAD window; null while no window shows a drawing.
tCadEngine* cadCurrentWindowEngine();

// Paints list position itemID of item into its device context for engine's
// drawing: the label over a sample of the line type's pattern, in the
// selected, disabled or plain look. extras: the positions after the line
// types (3 for the combos, 2 for the grid's list, see cadLineTypeLabel).
// Nothing without an engine or for positions outside the list.
void cadPaintLineTypeItem(tCadEngine* engine, const DRAWITEMSTRUCT& item, std::int32_t symbol, int extras);
