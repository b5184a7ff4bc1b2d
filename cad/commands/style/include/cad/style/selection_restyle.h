#pragma once
// Changing the selected elements in place: how the style commands and
// dialogs write their settings into the selection.

#include <cstdint>
#include <functional>
#include <vector>

#include "cad/base/cad_export.h"

class tDrawingDocument;

// Calls change on every selected element (mark 1) of every selected object
// (mark 1) that may be changed; each such object goes on the undo stack, is
// erased and drawn again, and the drawing is marked changed.
CAD_EXPORT void cadRestyleSelection(tDrawingDocument& engine,
                                    const std::function<void(std::uint8_t* element)>& change);

// The last selected element (mark 1) of a record type in the first selected
// object (mark 1) that holds one, copied whole into found; the visit stops
// after that object. False, found untouched, when there is none.
CAD_EXPORT bool cadCopyLastSelectedElement(tDrawingDocument& engine, int type,
                                           std::vector<std::uint8_t>& found);
