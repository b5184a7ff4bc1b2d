#pragma once
// Where the relative poles stand: counted from the origin point (the first
// point at or beyond the origin distance), left and right by the points
// asked (9 the outermost point), then out by each side's distance from the
// edges.

#include "database/strings/xsection.h"

struct PoleOffsets {
    double left = 0.0;
    double right = 0.0;
};

PoleOffsets RelativePoleOffsets(const XSECTION& section, double origin, int left, int right,
                                double leftDistance, double rightDistance);
