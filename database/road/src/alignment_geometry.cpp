#include "database/road/alignment_geometry.h"

#include <cmath>

#include "database/points/database_utilities.h"
#include "database/strings/level_line.h"

namespace {

// c0 + c1 t + c2 t^2 + ... for the coefficients given.
template <int N>
double series(const double (&coefficients)[N], double t) {
    double sum = 0;
    for (int i = N - 1; i >= 0; --i)
        sum = sum * t + coefficients[i];
    return sum;
}

// The clothoid's expansions in the square of the angle.
constexpr double kX[] = {1, -1.0 / 10, 1.0 / 216, -1.0 / 9360, 1.0 / 685440};
constexpr double kY[] = {1.0 / 3, -1.0 / 42, 1.0 / 1320, -1.0 / 75600, 1.0 / 6894720};
constexpr double kShift[] = {1.0 / 12, -1.0 / 336, 1.0 / 15840, -1.0 / 1209600};
constexpr double kK[] = {1.0 / 2, -1.0 / 60, 1.0 / 2160, -1.0 / 131040, 1.0 / 12337920};

}  // namespace

void dbfQubicSpiraldata_half(double length, double angle, double& x, double& y) {
    const double square = angle * angle;
    x = length * series(kX, square);
    y = length * angle * series(kY, square);
}

void dbfQubicSpiraldata_all(double length, double angle, double& shift, double& k, double& x, double& y) {
    dbfQubicSpiraldata_half(length, angle, x, y);
    const double square = angle * angle;
    shift = length * angle * series(kShift, square);
    k = length * series(kK, square);
}

double dbfCalcI(double grade1, double grade2) {
    const double angle1 = std::atan2(grade1, 100);
    const double angle2 = std::atan2(grade2, 100);
    // Grades within the tolerance of each other may come out a hair below 0.
    if (grade1 < grade2 - coreTolerance(grade2))
        return std::fmax(0.0, dbfAngleSubtract(angle2, angle1));
    return std::fmax(0.0, dbfAngleSubtract(angle1, angle2));
}

double dbfCalcCurveLength(double grade1, double grade2, double radius) {
    return dbfCalcI(grade1, grade2) * radius;
}
