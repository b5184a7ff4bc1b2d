#pragma once
// The key change of one element: the user picks the element and types its
// new key.

#include <cstdint>

#include "cad/base/cad_export.h"

class tDrawingDocument;

// Asks "Select entity for key change" (a point), takes the element nearest to
// it and asks "Enter new key for entity", proposing its key; the key is
// written and the drawing changed. 0, or -1 when cancelled or nothing is there.
CAD_EXPORT std::int32_t cadGisNewIdCommand(tDrawingDocument& engine);
