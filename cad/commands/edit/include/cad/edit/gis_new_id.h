#pragma once
// Changing entity keys by picking: the key change of one element (the
// window's export) and the GISNEWID loop.

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;
class tDrawingDocument;

// Asks "Select entity for key change" (a point), takes the element nearest to
// it and asks "Enter new key for entity", proposing its key; the key is
// written and the drawing changed. 0, or -1 when cancelled or nothing is there.
CAD_EXPORT std::int32_t cadGisNewIdCommand(tDrawingDocument& engine);
// GISNEWID: picks elements until a point is cancelled (an empty pick, or one
// in a protected drawing, asks again), each shown highlighted while its new
// key is asked (its own key proposed); all changes are one undo step. The
// number of keys written.
CAD_EXPORT std::int32_t cadGisNewId(tCadEngine& engine);
