#pragma once
// Starting polylines and appending vertices to them, as the polyline
// commands and the other commands that build polylines do: the record grows
// in place in the current object and only its new segment is shown.

#include <cstdint>

#include "cad/base/cad_export.h"
#include "cad/store/polyline_records.h"

class tDrawingDocument;

// Appends an empty polyline (no vertices, length 52) to the current object,
// its pen, line type, width, symbol, spline type, closed flag and fill taken
// from defaults (laid out as the line-and-arc defaults record); the second and
// third pending element ids become its user ids, the first its identifier.
// 0, or -1 when it was not added.
CAD_EXPORT int cadAddPolyline(tDrawingDocument& engine, const std::uint8_t* defaults);

// Appends a vertex to the polyline that is the last element of the current
// object; an object too full moves the polyline to a new object "_" or, when
// it cannot move, continues it there as a new polyline. Shows the new segment
// as a straight line. 0, or -1 when the last element is not a polyline.
CAD_EXPORT int cadAddPolylineVertex(tDrawingDocument& engine, const tPolylineVertex& vertex);
