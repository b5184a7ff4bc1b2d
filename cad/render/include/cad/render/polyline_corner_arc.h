#pragma once
// A polyline bulge (the tangent of a quarter of the arc's angle, negative
// clockwise) turned into the arc-centre vertex of this suite's polylines.

#include "cad/base/cad_export.h"
#include "cad/store/polyline_records.h"

class tDrawingDocument;

// The segment from the start point (x2, y2) to the end point (x1, y1): when
// its bulge is an arc, appends the centre vertex (kind 1 clockwise, 2
// counter-clockwise) to the polyline being built; a bulge under 0.01 or a
// segment under 1e-6 becomes 0 and adds nothing. vertex is left holding the
// end point, kind 0, for the caller to append.
CAD_EXPORT void cadPolylineCornerArc(tDrawingDocument& engine, double x1, double y1, double x2, double y2,
                                     double& bulge, tPolylineVertex& vertex);
