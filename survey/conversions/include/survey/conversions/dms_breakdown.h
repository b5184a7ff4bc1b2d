#pragma once
// An angle broken down for a geographical listing: whole degrees and
// minutes, the seconds, and the sign apart (so that -0 degrees 30 minutes
// keeps its sign).

// degrees in 0 to 359, minutes in 0 to 59; seconds that round to 60 at a
// ten-thousandth carry into the minutes, and the minutes into the degrees.
// sign is -1 for a negative angle, else 1.
void surveyRadiansToDms(double radians, int& degrees, int& minutes, double& seconds, int& sign);
