/*
 * Splits an angle in radians into a separate sign and unsigned degrees, minutes and seconds,
 * carrying upwards where the seconds would list as 60.
 */
#include "survey/conversions/dms_breakdown.h"

#include <cmath>
#include <numbers>

void surveyRadiansToDms(double radians, int& degrees, int& minutes, double& seconds, int& sign) {
    sign = radians < 0 ? -1 : 1;
    const double angle = std::fabs(radians) * 180 / std::numbers::pi;
    const double wholeDegrees = std::floor(angle);
    const double minutesAndSeconds = (angle - wholeDegrees) * 60;
    const double wholeMinutes = std::floor(minutesAndSeconds);
    degrees = static_cast<int>(wholeDegrees);
    minutes = static_cast<int>(wholeMinutes);
    seconds = (minutesAndSeconds - wholeMinutes) * 60;
    // 59.99995 seconds would list as "60.0000".
    if (std::fabs(std::floor(seconds + 0.0001) - 60) <= 60 * 1e-12 + 1e-12) {
        seconds = 0;
        ++minutes;
    }
    // Must follow the seconds' carry, which can make 59 minutes 60: 29 59 59.99995 ends as 30 0 0.
    if (minutes >= 60) {
        minutes = 0;
        ++degrees;
    }
    if (degrees >= 360)
        degrees -= 360;
}
