#pragma once
// Distances between two points (a1, a2) and (b1, b2) in three metrics.

#include "cad/base/cad_export.h"

// The larger of the two coordinate differences.
CAD_EXPORT double cadChebyshevDistance(double a1, double a2, double b1, double b2);
// The sum of the two coordinate differences.
CAD_EXPORT double cadManhattanDistance(double a1, double a2, double b1, double b2);
// The straight-line distance.
CAD_EXPORT double cadDistance(double a1, double a2, double b1, double b2);
// Distance from P to the segment from 1 to 2.
CAD_EXPORT double cadPointSegmentDistance(double px, double py, double x1, double y1, double x2, double y2);
