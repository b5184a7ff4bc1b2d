#pragma once
// The reduction of a traverse distance in the reduction's mode.

// How the three Reduce commands take distances.
enum TraverseReductionMode {
    kTraverseFlat = 1,   // as booked, horizontal
    kTraverseSlope = 2,  // slope to horizontal
    kTraverseFull = 3,   // and to sea level, the LO grid and the proportional correction
};

// distance in and out. bearing and verticalAngle in radians; temperature in
// metres per kilometre; y and x of the observing station; meanElevation the
// one entered for the whole traverse. The mode is the reduction state's.
void surveyReduceDistance(double& distance, double bearing, double verticalAngle, double temperature, double y,
                          double x, double meanElevation);

// The same in the given mode.
double surveyReduceDistanceIn(TraverseReductionMode mode, double distance, double bearing, double verticalAngle,
                              double temperature, double y, double meanElevation);
