#pragma once
// The vertical angle of a zenith observed on both faces, as the heighting
// dialogs reduce it.

// faceLeft (radians) becomes the vertical angle: from the zenith booked
// alone in faceLeft when faceRight is 0 (not observed), a face-left zenith
// below half a turn and a face-right one from it, else from the pair's mean once
// its misclosure |faceLeft + faceRight - 2 pi| lies within rejectionLimit.
// 0 with "Rejection limit exceeded" shown and faceLeft unchanged when it
// does not; else 1.
int surveyReduceZenithPair(double& faceLeft, double faceRight, double rejectionLimit);
