#pragma once
// Transverse Mercator through PROJ: geographic degrees to easting and
// northing on one ellipsoid with one set of parameters. The PROJ objects are
// kept for the parameter sets last used, so a run of conversions on one
// projection makes its object once.

#include "datum_ellipsoid.h"

namespace tvproj {

struct TmParameters {
    Ellipsoid ellipsoid;
    int centralMeridian;
    double latitudeOrigin;
    double scaleFactor;
    double falseEasting;
    double falseNorthing;
    bool operator==(const TmParameters&) const = default;
};

// False (and NaN outputs) when PROJ cannot convert the position.
bool TmForward(const TmParameters& p, double latitude, double longitude, double& easting, double& northing);
bool TmInverse(const TmParameters& p, double easting, double northing, double& latitude, double& longitude);

}  // namespace tvproj
