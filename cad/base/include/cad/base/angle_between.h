#pragma once
// The signed angle at a vertex between the directions to two points.

// Degrees in (-180, 180], positive counter-clockwise: the direction from
// (vx, vy) to (bx, by) less the direction to (ax, ay).
double cadAngleBetween(double ax, double ay, double vx, double vy, double bx, double by);
