#include "survey/entry/dms_angle.h"

#include <cmath>
#include <numbers>

double surveyDmsToRadians(double dms) {
    const double sign = dms < 0 ? -1.0 : 1.0;
    const double packed = std::floor(std::fabs(dms) * 1e8 + 0.5) / 1e8;
    // The small additions keep a whole number that binary fractions put
    // just below it (30.15 read as 30.1499...) from losing a unit.
    const double degrees = std::floor(packed + 1e-7);
    const double minutesAndSeconds = (packed - degrees) * 100;
    const double minutes = std::floor(minutesAndSeconds + 1e-7);
    const double tenThousandthsOfSeconds = std::floor((minutesAndSeconds - minutes) * 1e6 + 0.5);
    return sign * (degrees + minutes / 60 + tenThousandthsOfSeconds / 36000000) * std::numbers::pi / 180;
}
