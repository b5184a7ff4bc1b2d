#pragma once
// The built-in LO projection: Gauss-conform (transverse Mercator) series on
// the Clarke 1880 (modified) ellipsoid, used when the project has no
// projection of its own. Its pair has Y growing west of the central meridian
// and X the meridian arc from the equator (negative in the south); the
// project's own orientation is lo_projection.h's business.

// The ellipsoid's series constants, in the order the routines read them.
struct ELLIPSECONST {
    double A;                    // meridian arc per degree of latitude (metres)
    double B;                    // meridian arc term of sin 2 phi
    double C;                    // of sin 4 phi
    double D;                    // of sin 6 phi
    double secondEccentricity2;  // e'2
    // The semi-major axis squared over 36, not squared: the series carry the 1/6.
    double Q;
    double c;                   // polar radius of curvature (metres)
    double F1;                  // footpoint series term of sin 2 phi0 (degrees)
    double F2;                  // of sin 4 phi0
    double F3;                  // of sin 6 phi0
    double firstEccentricity2;  // e2
    double rho;                 // degrees per radian
};

// Clarke 1880 (modified): semi-major axis 6378249.145 m, inverse flattening 293.466307656.
void surveyInitEllipseConst(ELLIPSECONST& constants);

// Longitude and latitude in degrees (negative west and south) to Y and X on
// the LO system of that central meridian.
void surveyGeoToLO(const ELLIPSECONST& constants, double longitude, double latitude, int lo, double& y,
                   double& x);
// Y and X on the LO system to longitude and latitude in degrees.
void surveyLOToGeo(const ELLIPSECONST& constants, double y, double x, int lo, double& longitude,
                   double& latitude);
