#pragma once
// A polar's observation reduced to the new point: under Field the slope
// distance brought to the horizontal by its zenith angle and reduced to sea
// level at the sight's mean height, the direction oriented; the height by
// trigonometric heighting when asked for.

struct PolarObservation {
    // Field: slope distance, zenith angle and orientation; Plan: horizontal
    // distance, no orientation.
    bool field = false;
    // Radians.
    double direction = 0;
    double orientation = 0;
    // A zenith angle: pi/2 is level.
    double verticalAngle = 0;
    // Metres.
    double distance = 0;
    bool height = false;
    double instrumentHeight = 0;
    double targetHeight = 0;
};

struct PolarPoint {
    // The oriented direction, radians; at most 4 pi, not folded below 2 pi.
    double direction = 0;
    // The reduced horizontal distance.
    double horizontal = 0;
    double y = 0;
    double x = 0;
    // 0 unless a height was asked for.
    double z = 0;
};

// From the base station at (y, x) and height baseHeight. Every value is
// finite but for a sight straight up or down (a zenith angle of 0 or 180):
// under Field it has no horizontal distance to reduce, and with a height
// asked for none to take.
PolarPoint surveyReducePolar(const PolarObservation& observation, double y, double x, double baseHeight);
