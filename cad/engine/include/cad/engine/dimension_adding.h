#pragma once
// Dimensions appended to the current object from their definition points, as
// the dimension commands and other libraries add them: each fills its
// prototype (linear 7, angular 8, radial 9), takes the witness line pen of the
// dimension defaults and is drawn at once.

#include <cstdint>

#include "cad/base/cad_export.h"

class tDrawingDocument;

// Points in drawing units; direction in degrees, stored in tenths; mode the
// dimension type byte (0 mechanical, 1 architectural, 2 and 3 isometric, 4
// and 5 ordinates). Text cut to 148 characters. 0, or -1 when not added.
// The linear prototype filled as cadAddLinearDimension fills it, not added
// (what a command measures before it adds); the prototype.
CAD_EXPORT std::uint8_t* cadFillLinearDimension(tDrawingDocument& engine, double x1, double y1, double x2,
                                                double y2, double textX, double textY, const char* text,
                                                double direction, int mode);
CAD_EXPORT int cadAddLinearDimension(tDrawingDocument& engine, double x1, double y1, double x2, double y2,
                                     double textX, double textY, const char* text, double direction,
                                     int mode);
// Centre, the two leg points and the text position; arcLength 1 measures the arc, 0 the angle.
CAD_EXPORT int cadAddAngularDimension(tDrawingDocument& engine, double cx, double cy, double x1, double y1,
                                      double x2, double y2, double textX, double textY, int arcLength,
                                      const char* text);
// Centre, a point on the arc and the text position; radius 1 for a radius, 0 a diameter.
CAD_EXPORT int cadAddRadialDimension(tDrawingDocument& engine, double cx, double cy, double rimX, double rimY,
                                     double textX, double textY, int textOnArrow, int radius,
                                     const char* text);
