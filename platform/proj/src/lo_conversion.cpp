#include "lo_conversion.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace tvproj {
namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;
// A miss this small is as close as the geographic grid of doubles allows
// (a last bit of latitude is 0.4 to 0.8 nm); beyond it the neighbours of
// the best pair are tried as well.
constexpr double kCloseEnough = 0.5e-9;

struct Lo {
    TmParameters parameters;
    double sign;  // -1 turns easting and northing into the southern y and x
};

Lo MakeLo(const LOLATCONST& c, int meridian) {
    return {LoParameters(c, meridian), c.southern ? -1.0 : 1.0};
}

bool Forward(const Lo& lo, double latitude, double longitude, double& y, double& x) {
    double easting = 0, northing = 0;
    const bool ok = TmForward(lo.parameters, latitude, longitude, easting, northing);
    y = lo.sign * easting;
    x = lo.sign * northing;
    return ok;
}

// A geographic pair and how far its forward conversion lands from y and x.
struct Try {
    double latitude, longitude, miss;
};

Try Evaluate(const Lo& lo, double latitude, double longitude, double y, double x) {
    double gotY = 0, gotX = 0;
    if (!Forward(lo, latitude, longitude, gotY, gotX))
        return {latitude, longitude, HUGE_VAL};
    return {latitude, longitude, std::max(std::fabs(gotY - y), std::fabs(gotX - x))};
}

// Moves a value by whole steps of its last bit.
double Nudge(double value, long steps) {
    const double toward = steps < 0 ? -HUGE_VAL : HUGE_VAL;
    for (long i = 0; i < std::labs(steps); ++i)
        value = std::nextafter(value, toward);
    return value;
}

double LastBit(double value) {
    return std::nextafter(std::fabs(value), HUGE_VAL) - std::fabs(value);
}

// How y and x move with latitude and longitude (metres per degree) near a
// point: the ellipsoid's radii with the meridian convergence; close enough
// to count the last bits a small miss needs.
void Slopes(const Lo& lo, double latitude, double longitude, double slope[2][2]) {
    const Ellipsoid& e = lo.parameters.ellipsoid;
    const double f = e.inverseFlattening > 0 ? 1.0 / e.inverseFlattening : 0.0;
    const double e2 = f * (2 - f);
    const double s = std::sin(latitude * kDegree), c = std::cos(latitude * kDegree);
    const double w = std::sqrt(1 - e2 * s * s);
    const double meridianRadius = e.semiMajor * (1 - e2) / (w * w * w);
    const double normalRadius = e.semiMajor / w;
    const double dLambda = (longitude - lo.parameters.centralMeridian) * kDegree;
    const double k = lo.sign * lo.parameters.scaleFactor * kDegree;
    slope[0][0] = -k * meridianRadius * s * dLambda;   // y by latitude
    slope[0][1] = k * normalRadius * c;                // y by longitude
    slope[1][0] = k * meridianRadius;                  // x by latitude
    slope[1][1] = k * normalRadius * c * s * dLambda;  // x by longitude
}

// PROJ's inverse is exact only to a few last bits. Where the forward
// conversion of its answer misses y or x, count the last bits of latitude
// and longitude that cancel the miss and try the representable pairs around
// that count, then, if still not close, the pairs within two last bits of the best one.
void Refine(const Lo& lo, double y, double x, double& latitude, double& longitude) {
    double y0 = 0, x0 = 0;
    if (!Forward(lo, latitude, longitude, y0, x0) || (y0 == y && x0 == x))
        return;
    double slope[2][2];
    Slopes(lo, latitude, longitude, slope);
    const double determinant = slope[0][0] * slope[1][1] - slope[0][1] * slope[1][0];
    if (determinant == 0)
        return;
    const double dLatitude = ((y - y0) * slope[1][1] - slope[0][1] * (x - x0)) / determinant;
    const double dLongitude = (slope[0][0] * (x - x0) - (y - y0) * slope[1][0]) / determinant;
    const double latitudeSteps = dLatitude / LastBit(latitude),
                 longitudeSteps = dLongitude / LastBit(longitude);
    if (!(std::fabs(latitudeSteps) <= 64 && std::fabs(longitudeSteps) <= 64))
        return;
    Try best{latitude, longitude, std::max(std::fabs(y0 - y), std::fabs(x0 - x))};
    auto consider = [&](double tryLatitude, double tryLongitude) {
        const Try t = Evaluate(lo, tryLatitude, tryLongitude, y, x);
        if (t.miss < best.miss)
            best = t;
    };
    for (double latitudeStep : {std::floor(latitudeSteps), std::ceil(latitudeSteps)}) {
        for (double longitudeStep : {std::floor(longitudeSteps), std::ceil(longitudeSteps)})
            consider(Nudge(latitude, static_cast<long>(latitudeStep)),
                     Nudge(longitude, static_cast<long>(longitudeStep)));
    }
    if (best.miss > kCloseEnough) {
        const Try centre = best;
        for (long i = -2; i <= 2; ++i) {
            for (long j = -2; j <= 2; ++j) {
                if (i != 0 || j != 0)
                    consider(Nudge(centre.latitude, i), Nudge(centre.longitude, j));
            }
        }
    }
    latitude = best.latitude;
    longitude = best.longitude;
}

}  // namespace

TmParameters LoParameters(const LOLATCONST& c, int meridian) {
    return {DatumEllipsoid(c.datum), meridian,       c.latitudeOrigin,
            c.scaleFactor,           c.falseEasting, c.falseNorthing};
}

bool LoForward(const LOLATCONST& c, int meridian, double latitude, double longitude, double& y, double& x) {
    return Forward(MakeLo(c, meridian), latitude, longitude, y, x);
}

bool LoInverse(const LOLATCONST& c, int meridian, double y, double x, double& latitude, double& longitude) {
    const Lo lo = MakeLo(c, meridian);
    if (!TmInverse(lo.parameters, lo.sign * y, lo.sign * x, latitude, longitude))
        return false;
    Refine(lo, y, x, latitude, longitude);
    return true;
}

}  // namespace tvproj
