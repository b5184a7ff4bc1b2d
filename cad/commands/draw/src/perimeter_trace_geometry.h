#pragma once
// What the automatic perimeter asks of the plane geometry: directions in
// degrees counter-clockwise in [0, 360), and the crossings of two line or arc
// records and the foot of a perpendicular through the geometry kit.

#include <cstdint>

inline constexpr double kTraceNoPoint = 9.9e100;

// The direction from a to b; within 0.001 of 360 it is 0.
double cadTraceAngle(double ax, double ay, double bx, double by);
// Brings an angle into [0, 360); within tolerance of 360 it is 0.
double cadTraceNormalise(double angle, double tolerance = 0.001);
// The crossings of two line or arc records (x and y of up to two points; a
// missing point is kTraceNoPoint); the number found.
int cadTraceCrossings(const std::uint8_t* a, const std::uint8_t* b, double x[2], double y[2]);
// The foot of the perpendicular from (px, py) onto the line through the
// line record's ends.
void cadTraceFoot(const std::uint8_t* line, double px, double py, double& fx, double& fy);
