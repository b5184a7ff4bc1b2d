#include "survey/conversions/lo_builtin.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// A longitude difference or longitude taken into -180 to 180 degrees, so a
// zone by the date line reaches across it the short way.
double WithinHalfTurn(double degrees) {
    return degrees - 360 * std::floor((degrees + 180) / 360);
}

}  // namespace

void surveyInitEllipseConst(ELLIPSECONST& constants) {
    constants = {111131.8625, -16300.62795, 17.38747503,    -0.023080451,    0.006850085445, 1130057282000.0,
                 6400057.637, 0.1466780585, 0.000219161871, 3.983141823e-07, 0.006803481019, 57.29577951};
}

void surveyGeoToLO(const ELLIPSECONST& k, double longitude, double latitude, int lo, double& y, double& x) {
    const double phi = latitude * kRadiansPerDegree;
    const double l = std::cos(phi) * WithinHalfTurn(lo - longitude) / k.rho;
    const double l2 = l * l;
    const double meridianArc =
        k.A * latitude + k.D * std::sin(6 * phi) + k.C * std::sin(4 * phi) + k.B * std::sin(2 * phi);
    const double t2 = std::tan(phi) * std::tan(phi);
    const double eta2 = k.secondEccentricity2 * std::cos(phi) * std::cos(phi);
    // 1 / F is a sixth of the radius of curvature in the prime vertical.
    const double f = std::sqrt((1 - k.firstEccentricity2 * std::sin(phi) * std::sin(phi)) / k.Q);
    x = meridianArc + std::tan(phi) * l2 * (3 + l2 * (4 * eta2 * eta2 + 9 * eta2 - t2 + 5) / 4) / f;
    y = (l / f) *
        (6 + l2 * (1 - t2 + eta2 +
                   l2 * (5 - 18 * t2 + t2 * t2 + 14 * eta2 - 58 * t2 * eta2 + 13 * eta2 * eta2) / 20));
}

void surveyLOToGeo(const ELLIPSECONST& k, double y, double x, int lo, double& longitude, double& latitude) {
    const double phi0 = x / k.A;
    const double phi0r = phi0 * kRadiansPerDegree;
    const double footpoint =
        phi0 + k.F1 * std::sin(2 * phi0r) + k.F2 * std::sin(4 * phi0r) + k.F3 * std::sin(6 * phi0r);
    const double phi1 = footpoint * kRadiansPerDegree;
    const double t2 = std::tan(phi1) * std::tan(phi1);
    const double eta2 = k.secondEccentricity2 * std::cos(phi1) * std::cos(phi1);
    const double v2 = 1 + eta2;
    const double u = y * std::sqrt(v2) / k.c;
    const double u2 = u * u;
    longitude = WithinHalfTurn(lo + k.rho * u * (u2 * (v2 + 2 * t2) - 6) / (6 * std::cos(phi1)));
    latitude = footpoint + std::tan(phi1) * v2 * k.rho * u2 *
                               (u2 * (5 + 3 * t2 + eta2 * (1 - 4 * eta2 - 9 * t2)) / 4 - 3) / 6;
}
