#pragma once
// The arithmetic of the tacheometric reduction: an observation of a point by
// horizontal direction, zenith angle and a stadia, slope or horizontal
// distance turned into the point's coordinates and height from the set-up's
// station, orientation and index corrections, and the distance corrections
// for height above sea level, scale and temperature. Angles in radians.

#include "database/points/survey_coord.h"
#include "survey/adjustments/tache_orientation.h"
#include "survey/fieldbooks/tache_row.h"

// The distance corrections a set-up applies (flags, combined).
inline constexpr unsigned char kTacheSeaLevel = 1;
inline constexpr unsigned char kTacheScale = 2;
inline constexpr unsigned char kTacheTemperature = 4;

// Curvature and refraction per square metre of horizontal distance:
// (1 − 0.13) / (2 × 6 370 000), refraction coefficient 0.13.
inline constexpr double kTacheCurvatureRefraction = 6.828885400313972e-8;
// The earth radius of the sea-level correction, and twice its square, the
// divisor of the scale correction.
inline constexpr double kTacheEarthRadius = 6373000.0;
inline constexpr double kTacheScaleDivisor = 8.1230258e13;

// What one run of the reduction carries from row to row.
struct TacheReductionState {
    SURVCOORD station{};
    unsigned stationRef = 0;
    double instrumentHeight = 0.0;
    double orientation = 0.0;
    double index = 0.0;
    unsigned char corrections = 0;
    double temperature = 0.0;
    // Metres added to the y ordinates for the scale correction.
    double yConstant = 0.0;
    TacheOrientSet orientations;
    // The code of the last set-up, orientation or observation row; a blank
    // at the start.
    char previousCode = ' ';
};

// The observed direction turned by the orientation correction; a sum past a
// full turn brought back once, a negative one used as it stands.
double surveyTacheBearing(double horizontal, double orientation);
// The elevation angle of a zenith angle corrected by the index correction:
// face left below half a turn, face right from it on.
double surveyTacheElevation(double zenith, double index);
// The horizontal distance of code 't' (stadia: d·cos²a), 'e' (slope: d·cos a)
// or 'p' (horizontal already).
double surveyTacheHorizontalDistance(char code, double distance, double elevation);
// The horizontal distance s corrected for height above sea level (flag 1),
// scale (2) and temperature (4), from the station's own height and its y
// with the Y constant added; temperature in degrees.
void surveyTacheCorrectDistance(double& s, double bearing, double elevation, double temperature,
                                double yConstant, const SURVCOORD& station, unsigned char flags);

struct TacheReducedPoint {
    double bearing = 0.0;
    // The horizontal distance, corrected.
    double distance = 0.0;
    double y = 0.0;
    double x = 0.0;
    double z = 0.0;
};

// The point an observation row ('t', 'e' or 'p') observes from the state's
// station; a 'p' row's height is the height difference to the point, in
// the corrections' mean height too.
TacheReducedPoint surveyTacheReducePoint(const TacheObservation& sight, const TacheReductionState& state);
