#pragma once
// Construction-geometry lines added to the drawing's geometry store, which is
// kept apart from its objects.

#include <cstdint>

#include "cad/base/cad_export.h"

class tDrawingDocument;

// Adds the line a·u + b·v = c (all three negated when b < 0) with the pen of
// the geometry-line defaults; the new record, or null when a line of exactly
// these a, b and c is stored already or the store is full. The caller draws it.
CAD_EXPORT std::uint8_t* cadAddGeometryLine(tDrawingDocument& engine, double a, double b, double c);
