#pragma once
// Selecting by area and by name. Elements get the selection mark 1 and their
// objects the mark byte 1; only selectable objects (layer shown, current or
// all layers open, not locked, not a fileblock reference) that pass the
// layer and hatch filters are looked at, and each element must pass the
// selection filter.

#include <vector>

#include "cad/base/cad_export.h"
#include "cad/base/cad_prompts.h"

class tCadEngine;

// Replaces the selection by the elements inside the polygon (drawing units;
// two points are a box, fewer select nothing), or also those crossing it when
// crossing is on. A group or hatched object with one element taken is taken
// whole. The number of elements selected.
CAD_EXPORT int cadSelectInPolygon(tCadEngine& engine, const std::vector<tPolygonPoint>& polygon,
                                  bool crossing);
// The same with the library's crossing switch.
CAD_EXPORT int cadSelectInPolygon(tCadEngine& engine, const std::vector<tPolygonPoint>& polygon);
// Adds the objects whose parent and object names match the pattern ("PARENT
// NAME", or one word for the name under the default parent name; wildcards
// "?" and "*"; the first 40
// characters); the number of objects matched.
CAD_EXPORT int cadSelectByNamePattern(tCadEngine& engine, const char* pattern);
