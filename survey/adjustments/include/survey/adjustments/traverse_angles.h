#pragma once
// The angles of a traverse observation: the mean of the two faces of the
// horizontal circle and the elevation of the two zenith readings. Readings
// within 1e-12 of zero were not observed.

// The direction in [0, 2π) of a face-left and a face-right reading; the
// face-left reading alone when there is no face-right one.
double surveyMeanDirection(double faceLeft, double faceRight);

// The elevation angle of two zenith readings; 0 when neither was observed
// (the same value as a level sight), the other face's alone when one was not.
double surveyVerticalAngle(double faceLeft, double faceRight);

// The angle brought into [0, 2π).
double surveyFullTurn(double angle);
// The angle brought within half a turn of zero: (−π, π].
double surveyHalfTurn(double angle);
