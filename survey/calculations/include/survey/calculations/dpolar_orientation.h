#pragma once
// A double polar station's orientation: the correction that turns the
// direction read to an observed station into the join to it, and how the
// orientation dialog shows the join, its length and the correction.

#include <string>

// join − observed (radians), a turn added when that is not above zero, so
// that a sight read exactly along the join gives a whole turn, not 0.
double surveyOrientationCorrection(double join, double observed);
// The correction as the dialog's D.MMSS value, rounded to whole seconds.
// One that rounds to no angle shows as a whole turn, 360, whichever side of
// the join the reading fell: coreRadDms folds a turn to 0, and the join of a
// sight along +x is a hair above 0 (coreSurvJoin's turn of ten digits).
double surveyOrientationShown(double correction);
// The join as "%3d%c%2d%c%2d": minutes and seconds padded with blanks.
std::string surveyOrientationJoinText(double join, char separator);
// The join's length in kilometres, "%.3lf km".
std::string surveyOrientationDistanceText(double metres);
