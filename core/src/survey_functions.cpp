#include "core/survey_functions.h"

#include <cmath>

#include "core/numeric_functions.h"
#include "geometry_tolerance.h"

using geom::kPi;
using geom::kTolerance;

namespace {

// The full circle that the join folds directions by.
constexpr double kJoinFullCircle = 6.283185307;

double radiansOf(double degrees, double minutes, double seconds) {
    return (degrees + minutes / 60.0 + seconds / 3600.0) * kPi / 180.0;
}

// Degrees beyond what an int holds are cut down by whole turns first.
double boundedDegrees(double radians) {
    const double degrees = std::fabs(radians) * 180.0 / kPi;
    return degrees < 2.0e9 ? degrees : std::fmod(degrees, 360.0);
}

}  // namespace

double coreGetAngle(double dx, double dy) {
    if (std::fabs(dx) <= kTolerance) {
        if (dy > kTolerance) {
            return kPi / 2.0;
        }
        return dy < -kTolerance ? -kPi / 2.0 : 0.0;
    }
    if (std::fabs(dy) <= kTolerance) {
        return dx > kTolerance ? 0.0 : kPi;
    }
    return std::atan2(dy, dx);
}

void coreSurvJoin(double x1, double y1, double x2, double y2, double& distance, double& direction) {
    distance = std::hypot(x1 - x2, y1 - y2);
    direction = coreSurvDirection(x1, y1, x2, y2);
}

double coreSurvDirection(double x1, double y1, double x2, double y2) {
    const double direction = coreGetAngle(y1 - y2, x1 - x2) + kPi;
    return direction >= kJoinFullCircle - coreTolerance(kJoinFullCircle) ? direction - kJoinFullCircle : direction;
}

void coreSurvPolar(double x, double y, double direction, double distance, double& xOut, double& yOut) {
    coreSurvPolar(x, y, coreSurvHeading(direction), distance, xOut, yOut);
}

tSurvHeading coreSurvHeading(double direction) {
    return {std::sin(direction), std::cos(direction)};
}

void coreSurvPolar(double x, double y, const tSurvHeading& heading, double distance, double& xOut,
                   double& yOut) {
    xOut = x + distance * heading.sin;
    yOut = y + distance * heading.cos;
}

void coreSurvMake(double& radians, int degrees, int minutes, double seconds) {
    radians = radiansOf(degrees, minutes, seconds);
}

void coreSurvBreakDecSec(double radians, int& degrees, int& minutes, double& seconds) {
    const double a = boundedDegrees(radians);
    degrees = static_cast<int>(std::floor(a));
    const double minutesWithFraction = (a - degrees) * 60.0;
    minutes = static_cast<int>(std::floor(minutesWithFraction));
    seconds = (minutesWithFraction - minutes) * 60.0;
    while (seconds >= 60.0 - coreTolerance(60.0)) {
        seconds -= 60.0;
        ++minutes;
    }
    while (minutes >= 60) {
        minutes -= 60;
        ++degrees;
    }
    if (radians < 0.0) {
        degrees = -degrees;
    }
    if (degrees >= 360) {
        degrees -= 360;
    } else if (degrees == -360) {
        degrees = 0;
    }
}

void coreSurvBreak(double radians, int& degrees, int& minutes, int& seconds) {
    double exactSeconds = 0.0;
    coreSurvBreakDecSec(radians, degrees, minutes, exactSeconds);
    seconds = static_cast<int>(std::floor(exactSeconds + 0.5));
    if (seconds >= 60) {
        seconds -= 60;
        ++minutes;
    }
    if (minutes >= 60) {
        minutes -= 60;
        degrees += radians < 0.0 ? -1 : 1;
    }
}

double coreDmsRad(double packed) {
    const double degrees = std::trunc(packed);
    const double fraction = packed - degrees;
    const double minutesAndSeconds = std::floor(fraction * 100.0 * 10000.0 + 0.5) / 10000.0;
    const double minutes = std::trunc(minutesAndSeconds);
    const double seconds = std::round((minutesAndSeconds - minutes) * 100.0);
    return radiansOf(degrees, minutes, seconds);
}

double coreDmsRadAcc(double packed, int secondDecimals) {
    if (packed < 0.0) {
        return -coreDmsRadAcc(-packed, secondDecimals);
    }
    const double degrees = std::trunc(packed);
    const double minutesAndSeconds = coreDoubleRound((packed - degrees) * 100.0, secondDecimals + 2);
    const double minutes = std::floor(minutesAndSeconds);
    const double seconds = coreDoubleRound((minutesAndSeconds - minutes) * 100.0, secondDecimals);
    return radiansOf(degrees, minutes, seconds);
}

double coreRadDms(double radians, int round) {
    int degrees = 0;
    int minutes = 0;
    double seconds = 0.0;
    coreSurvBreakDecSec(radians, degrees, minutes, seconds);
    if (round) {
        seconds = std::floor(seconds + 0.5);
        if (std::fabs(seconds - 60.0) <= coreTolerance(60.0)) {
            seconds = 0.0;
            ++minutes;
        }
        if (minutes == 60) {
            minutes = 0;
            degrees += radians < 0.0 ? -1 : 1;
        }
    }
    const double sign = radians < 0.0 ? -1.0 : 1.0;
    return degrees + minutes * sign / 100.0 + seconds * sign / 10000.0;
}
