#pragma once
// Selecting objects by where they lie and by their names. A selected object
// has the object mark 1 and each of its elements the selection mark 1; only
// objects on layers that may be edited are selected, and each is drawn again.

#include <vector>

#include "cad/base/cad_export.h"
#include "cad/base/cad_prompts.h"

class tDrawingDocument;

// Objects whose extents lie wholly inside the polygon (drawing units; two
// points are a box, fewer select nothing); the number selected.
CAD_EXPORT int cadSelectInPolygon(tDrawingDocument& engine, const std::vector<tPolygonPoint>& polygon);
// Objects whose parent and object names match the pattern ("PARENT NAME", or
// one word for the name under any parent; '?' and '*' as wildcards); the number selected.
CAD_EXPORT int cadSelectByNamePattern(tDrawingDocument& engine, const char* pattern);
