#pragma once
// Frames and lines turned about a centre, drawn on the view and not stored:
// the text display's layout guides and the frames the style commands show.

#include <cstdint>

#include "cad/base/cad_export.h"

class tRenderer;

// The frame of the corners (x1, y1), (x2, y1), (x2, y2) and (x1, y2), each
// turned about (cx, cy) by angle tenths of a degree (not turned when the
// angle is 0 within 1e-12), in the pen and line type.
CAD_EXPORT void cadDisplayRotatedFrame(tRenderer& renderer, double x1, double y1, double x2, double y2,
                                       double cx, double cy, double angle, std::int32_t pen, int lineType);
// The line from (x1, y1) to (x2, y2), turned the same way.
CAD_EXPORT void cadDisplayRotatedLine(tRenderer& renderer, double x1, double y1, double x2, double y2,
                                      double cx, double cy, double angle, std::int32_t pen, int lineType);
