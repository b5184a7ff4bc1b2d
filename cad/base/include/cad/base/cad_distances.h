#pragma once
// Distances between two points (a1, a2) and (b1, b2) in three metrics.

#include <cstdint>

#include "cad/base/cad_export.h"

// The larger of the two coordinate differences.
CAD_EXPORT double cadChebyshevDistance(double a1, double a2, double b1, double b2);
// The sum of the two coordinate differences.
CAD_EXPORT double cadManhattanDistance(double a1, double a2, double b1, double b2);
// The straight-line distance.
CAD_EXPORT double cadDistance(double a1, double a2, double b1, double b2);
// Distance from P to the segment from 1 to 2.
CAD_EXPORT double cadPointSegmentDistance(double px, double py, double x1, double y1, double x2, double y2);
// True when P's direction from the centre C lies within the arc's span: the
// span runs counter-clockwise from S to E (direction 0) or from E to S (any
// other direction). Ends closer than 10 (Manhattan) make a whole circle.
CAD_EXPORT bool cadPointInArcSpan(double px, double py, double sx, double sy, double cx, double cy, double ex,
                                  double ey, std::int16_t direction);
