#pragma once
// Construction-geometry lines and circles added to the drawing's geometry
// store, which is kept apart from its objects.

#include <cstdint>

#include "cad/base/cad_export.h"

class tDrawingDocument;

// Adds the line a·u + b·v = c (all three negated first when b < 0) with the
// pen of the geometry-line defaults; the new record, or null when a line of
// exactly these a, b and c is stored already or the store is full. The sign
// is turned before the comparison, so one line given either way is stored
// once. The caller draws it.
CAD_EXPORT std::uint8_t* cadAddGeometryLine(tDrawingDocument& engine, double a, double b, double c);

// Adds the circle about (cx, cy) of that radius with the same pen; null for a
// radius of exactly 0, an identical circle already stored, or a full store.
CAD_EXPORT std::uint8_t* cadAddGeometryCircle(tDrawingDocument& engine, double cx, double cy, double radius);

// The distance from (x, y) to the nearest geometry line or circle (a circle
// only when strictly nearer), passing over items that coincide with either
// element given (null for none): a line whose c lies within 1e-6 of that
// line element's normal form, a circle equal to that arc's circle within a
// relative 1e-12. The item's store offset in offset; 9.99e101 when none.
CAD_EXPORT double cadNearestGeometryExcluding(tDrawingDocument& engine, double x, double y,
                                              const std::uint8_t* first, const std::uint8_t* second,
                                              std::int32_t& offset);
