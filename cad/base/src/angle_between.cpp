/*
 * Subtracts the directions from v to a and to b, giving a signed turn above -180 and up to 180
 * degrees.
 */
#include "cad/base/angle_between.h"

#include <cmath>
#include <numbers>

double cadAngleBetween(double ax, double ay, double vx, double vy, double bx, double by) {
    const double turn = std::atan2(by - vy, bx - vx) - std::atan2(ay - vy, ax - vx);
    double degrees = turn * 180.0 / std::numbers::pi;
    // Directions of 170 and -170 degrees differ by -340, which becomes a turn of 20.
    if (degrees > 180.0)
        degrees -= 360.0;
    else if (degrees <= -180.0)
        degrees += 360.0;
    return degrees;
}
