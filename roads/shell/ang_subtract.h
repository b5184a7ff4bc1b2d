#pragma once
// The angle between two directions.

// Radians in [0, π] for directions not above 2π; a direction below zero is
// taken a whole number of turns up first.
double AngSubtract(double a, double b);
