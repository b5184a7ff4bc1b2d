#pragma once
// Editing the construction geometry of a drawing: the lines a x + b y = c
// (record type 52) and circles (type 53) kept in the virtual drawing's
// geometry store, addressed here by their offset in that store.

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;
class tDrawingDocument;

// Scales the geometry about (cx, cy) into coordinates relative to it: a
// line's constant becomes factor (c - a cx - b cy), a circle's centre factor
// (centre - (cx, cy)) and its radius factor times the radius. A factor of 1
// moves the geometry by -(cx, cy).
CAD_EXPORT void cadScaleConstructionGeometry(tDrawingDocument& engine, double cx, double cy, double factor);

// The distance from (x, y) to the nearest geometry line or circle (a circle
// only when strictly nearer); its store offset in offset. 9.99e101 when none.
CAD_EXPORT double cadNearestGeometry(tDrawingDocument& engine, double x, double y, std::int32_t& offset);

// Removes the geometry record (type 52 or 53) at that offset, closing the gap;
// records of other types are left alone. 0 when removed, -1 when not.
CAD_EXPORT int cadRemoveGeometryRecord(tDrawingDocument& engine, std::int32_t offset);

// DELGEOEL: geometry records picked one by one, each confirmed, until the
// point entry is cancelled; the number removed.
CAD_EXPORT std::int32_t cadDeleteGeometryElement(tCadEngine& engine);
// DELGEOM: every geometry record, after "YES" typed (macro or typed-ahead
// input) or OK in a box; 0, or -1 when not confirmed.
CAD_EXPORT std::int32_t cadDeleteAllGeometry(tCadEngine& engine);
