#pragma once
// Distances between two points (a1, a2) and (b1, b2) in three metrics.

// The larger of the two coordinate differences.
double cadChebyshevDistance(double a1, double a2, double b1, double b2);
// The sum of the two coordinate differences.
double cadManhattanDistance(double a1, double a2, double b1, double b2);
// The straight-line distance.
double cadDistance(double a1, double a2, double b1, double b2);
